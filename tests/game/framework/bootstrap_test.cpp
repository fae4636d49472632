/*
 * Starts a small scene from JSON text and checks the order in which Bootstrap runs its game
 * states, what it hands to systems and screens, and which faulty set-ups it refuses. The fixture
 * stores the scene as the template "skeleton", and StartWith() starts it with one test's changes.
 * The systems and the Witness log what happens to them. TakeLog() joins and empties these lines,
 * so a comparison covers what happened since the log was last emptied.
 */
#include "game/behaviours.h"
#include "game/framework/game_system.h"
#include "game/framework/installers.h"
#include "game/framework/ui_screen.h"
#include "support/engine_test.h"

namespace {

using enum GameStateID;

class FirstScreen final : public UIScreen {};
class SecondScreen final : public UIScreen {};

/// Logs each operation as "Object.operation". Its OnInit() asks for the states of `goesTo`.
class TracingSystem : public GameSystemWithScreen<FirstScreen> {
 public:
  using GameSystem::config, GameSystem::game, GameSystem::player, GameSystemWithScreen::screen;
  Ref<UIScreen> anyScreen;
  std::vector<GameStateID> goesTo;

  void Describe(Members& members) override {
    GameSystemWithScreen::Describe(members);
    members("anyScreen", anyScreen);
    members("goesTo", goesTo);
  }
  void OnInit() override {
    Note("init");
    // Runs while the entry that called OnInit() is still under way, so the change is nested inside
    // it.
    for (const GameStateID id : goesTo) Bootstrap::Instance()->ChangeGameState(id);
  }
  void OnStateEnter() override { Note("enter"); }
  void OnUpdate() override { Note("update"); }
  void OnStateExit() override { Note("exit"); }
  void OnGameEnd() override { Note("end"); }

 private:
  void Note(std::string_view operation) { Log::Info("{}.{}", object().name, operation); }
};

class A final : public TracingSystem {};
class B final : public TracingSystem {};
class C final : public TracingSystem {};
class D final : public TracingSystem {};

/// Logs Bootstrap's notices as "+Entered" and "-Left".
class Witness final : public Behaviour {
 public:
  void OnFirstFrame() override {
    Bootstrap::Instance()->StateEnterEvent.Add([](GameStateID id) { Log::Info("+{}", EnumName(id)); });
    Bootstrap::Instance()->StateExitEvent.Add([](GameStateID id) { Log::Info("-{}", EnumName(id)); });
  }
};

class BootstrapTest : public EngineTest {
 protected:
  // The registry has to know a class before a scene names it, so the test's own classes are added
  // ahead of StartWith().
  BootstrapTest() {
    RegisterGameBehaviours(content.registry);
    content.registry.Add<A, B, C, D, Witness, FirstScreen, SecondScreen>();
    content.Add("spare", "{}");
    content.Add("skeleton", R"({"children": [
      {"name": "Boot", "Bootstrap": {"config": "config/game"}, "Witness": {}, "UIManager": {},
       "InjectionsInstaller": {}, "PlayerDataInstaller": {}, "GameStateInstaller": {"firstGameState": "StartCutscene"}},
      {"name": "Cutscene", "GameStateComponent": {"id": "StartCutscene"}, "children": [{"name": "A", "A": {}}]},
      {"name": "Loading", "GameStateComponent": {"id": "Loading"}, "children": [{"name": "B", "B": {}}]},
      {"name": "Game", "GameStateComponent": {"id": "Game"}, "children": [{"name": "C", "C": {}}]},
      {"name": "Shared", "GameStateComponent": {"id": "Shared"}},
      {"name": "First", "FirstScreen": {"shouldOpenWithState": true, "statesToOpenWith": ["Game"]},
       "children": [{"name": "FirstPanel"}]},
      {"name": "Second", "SecondScreen": {"statesToOpenWith": ["Game"], "elementsToHideOnOpen": ["Badge"],
                                          "elementsToShowOnHide": ["Badge"]}, "children": [{"name": "SecondPanel"}]},
      {"name": "Badge"}]})");
  }

  // `overrides` is the inside of a JSON object. In "A": {"A": {...}} the first A is the object and
  // the second its system. An empty text starts the skeleton as it is.
  void StartWith(const std::string& overrides) {
    Start(R"({"template": "skeleton", "overrides": {)" + overrides + "}}");
  }
  static Bootstrap& bootstrap() { return *Bootstrap::Instance(); }
  std::string TakeLog() { return fmt::to_string(fmt::join(std::exchange(log, {}), " ")); }
};

// Three entries lie inside one another. A.init asks for Loading, whose B.init asks for Game; Game
// completes first, then Loading goes on at D.init, then the launch state at A.enter. So A, B and D
// exit before they enter, and D even before its init. Afterwards C alone is updated.
TEST_F(BootstrapTest, AChangeAskedForDuringAnEntryCompletesInsideIt) {
  StartWith(
      R"("A": {"A": {"goesTo": ["Loading"]}}, "B": {"B": {"goesTo": ["Game"]}, "children": [{"name": "D", "D": {}}]})");
  EXPECT_EQ(TakeLog(),
            "A.init A.exit B.init B.exit D.exit C.init C.enter +Game D.init B.enter D.enter +Loading A.enter "
            "+StartCutscene");
  EXPECT_TRUE(At("FirstPanel").IsShown());
  RunFrames();
  EXPECT_EQ(TakeLog(), "C.update");
}

// B.init asks for Game before the entry of Loading is complete, so the nested change announces
// "-StartCutscene" again although it is B that exits. "+Loading" comes last, as the outer entry
// finishes, yet the current state stays Game.
TEST_F(BootstrapTest, AChangeAfterACutsceneLeavesTheLaunchStateTwice) {
  StartWith(R"("B": {"B": {"goesTo": ["Game"]}})");
  log.clear();
  bootstrap().ChangeGameState(Loading);
  EXPECT_EQ(TakeLog(),
            "-StartCutscene A.exit B.init -StartCutscene B.exit C.init C.enter +Game B.enter +Loading");
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), Game);
  EXPECT_EQ(bootstrap().GetLastGamestateID(), StartCutscene);
}

// D sits on the object Shared and so logs as "Shared". Game runs Shared before its own systems and
// Loading after them. B had its init when Loading ran alone and gets no second one. The A below
// the inactive child is left out; otherwise it would count as a second A and stop the start.
TEST_F(BootstrapTest, JoinedStatesRunAroundTheirHostAndAreInitialisedOnce) {
  StartWith(R"("Boot": {"GameStateInstaller": {"useArray": true, "gameStatesOrder": ["Loading", "Game"]}},
    "Shared": {"D": {}, "children": [{"active": false, "children": [{"A": {}}]}]},
    "Game": {"GameStateComponent": {"useAdditionalStates": true, "additionalStatesInTheBegining": ["Shared"],
                                    "additionalStatesInTheEnd": ["Loading"]}})");
  EXPECT_EQ(TakeLog(), "B.init B.enter +Loading -Loading B.exit Shared.init C.init C.enter +Game");
  RunFrames();
  EXPECT_EQ(TakeLog(), "Shared.update C.update B.update");
  bootstrap().GameRestart(0);
  EXPECT_EQ(TakeLog(), "A.end B.end Shared.end C.end");
}

// Both screens fit `anyScreen`, and Second comes later in the scene. Likewise "spare" is added to
// the config that Bootstrap names and wins over it.
TEST_F(BootstrapTest, EachFieldGetsTheLastItemThatFitsIt) {
  StartWith(R"("Boot": {"InjectionsInstaller": {"additionalInjections": [["GameConfig", "spare"]]}})");
  const C& system = At<C>("C");
  EXPECT_EQ(system.player.get(), &bootstrap().PlayerData());
  EXPECT_EQ(system.game.get(), &bootstrap().GameData());
  EXPECT_EQ(system.config->name, "spare");
  EXPECT_EQ(system.screen.Get(), &At<FirstScreen>("First"));
  EXPECT_EQ(system.anyScreen.Get(), &At<SecondScreen>("Second"));
}

// Both screens list Game, but Second lacks shouldOpenWithState and stays closed there. Badge is
// hidden as Second opens and shown again as the state change closes it.
TEST_F(BootstrapTest, LeavingAStateClosesEveryScreenAndEnteringOpensItsOwn) {
  StartWith("");
  const auto shown = [&] {
    return std::vector{At("FirstPanel").IsShown(), At("SecondPanel").IsShown(), At("Badge").IsShown()};
  };
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
  UIManager::OpenScreen(typeid(SecondScreen));
  EXPECT_THAT(shown(), ElementsAre(false, true, false));
  bootstrap().ChangeGameState(Game);
  EXPECT_THAT(shown(), ElementsAre(true, false, true));
}

TEST_F(BootstrapTest, AFaultyStartUpStopsTheGameAndSavesNothing) {
  const std::pair<std::string, std::string> faults[] = {
      {R"("Badge": {"A": {}})", "a second A"},
      {R"("Badge": {"GameStateComponent": {"id": "Game"}})", "a second state Game"},
      {R"("Badge": {"FirstScreen": {}, "children": [{}]})", "a second FirstScreen"},
      {R"("Badge": {"Camera": {}, "CameraInstaller": {"scaleFOV": true, "cameras": ["Badge", "Badge"]}})",
       "twice"},
      {R"("A": {"A": {"goesTo": ["WheelOfFortune"]}})", "no state WheelOfFortune"}};
  for (const auto& [overrides, message] : faults) {
    EXPECT_THROW(StartWith(overrides), std::runtime_error);
    // Closing the app is a moment at which a game is saved, so the check for a missing save has to
    // come after it.
    app.reset();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    EXPECT_FALSE(preferences.Has(PlayerDataInstaller::saveKey));
  }
}

TEST_F(BootstrapTest, ASecondBootstrapIsDestroyed) {
  StartWith(R"("Shared": {"children": [{"name": "Twin", "Bootstrap": {}}]})");
  EXPECT_EQ(&bootstrap().object(), &At("Boot"));
  EXPECT_THAT(At("Shared").children(), IsEmpty());
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Found duplicate Singleton in scene hierarchy. Type of: Bootstrap and GO name: Twin!"));
}

TEST_F(BootstrapTest, CamerasKeepTheirWidthOfViewOnAnyScreen) {
  StartWith(
      R"("Badge": {"Camera": {"fieldOfView": 60}, "CameraInstaller": {"scaleFOV": true, "allCameras": true}})");
  const std::pair<glm::ivec2, float> screens[] = {
      {{1600, 900}, 35.98f}, {{768, 1024}, 46.83f}, {{1080, 2340}, 70.26f}, {{1080, 1920}, 60}};
  for (const auto& [size, fieldOfView] : screens) {
    device.screenSize = size;
    RunFrames();
    EXPECT_NEAR(At<Camera>("Badge").fieldOfView, fieldOfView, 0.01f);
  }
}

}  // namespace
