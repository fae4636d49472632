/*
 * Runs the sample scenes through their own buttons and keys and checks what they show, store and
 * log. A sample starts as the only scene in the content settings; preferences survive a restart,
 * which is how the tests see what was saved. Items, inventories and tutorial nodes are also built
 * directly where a refusal or an error text is the point. The dog tests share a fixture that lets
 * the scene settle and then follows the animator from state to state.
 */
#include "game/behaviours.h"
#include "game/samples/dog_control_script.h"
#include "game/samples/items_demo.h"
#include "game/samples/pos_checker.h"
#include "game/samples/settings_ui.h"
#include "game/samples/tutorial.h"
#include "support/engine_test.h"

namespace {

using Snippets::Items::Demo::ItemsDemo;
using Snippets::Settings::SettingsUI;
using namespace Snippets::Tutorial;

class SampleTest : public EngineTest {
 protected:
  // The behaviours have to be known to the registry before a sample that uses them is loaded.
  SampleTest() { RegisterGameBehaviours(content.registry); }

  void StartSample(const std::string& name) {
    content.settings.scenes = {"samples/" + name};
    Restart();
  }

  /// Holds the key for one frame.
  void Press(Key key) {
    app->input.SetKey(key, true);
    RunFrames();
    // The release is set after the frame has run, so the game first sees it in the next frame that
    // is run.
    app->input.SetKey(key, false);
  }

  const ItemConfig& Kind(const std::string& id) { return content.Load<ItemConfig>("ItemsDemo/" + id); }

  std::vector<float> StoneWoodAndPickaxes() {
    ItemsInventory& inventory = At<ItemsDemo>("Demo").inventory;
    return {inventory["Stone"]->Count(), inventory["Wood"]->Count(), inventory["Pickaxe"]->Count()};
  }
};

TEST_F(SampleTest, TheItemsDemoCraftsOnceItHasThePriceAndKeepsItsCounts) {
  StartSample("items");
  // Four stones and one wood do not cover the price of 3 stones and 2 wood, so this first Craft
  // changes nothing.
  for (const char* button : {"GetStone", "GetStone", "GetStone", "GetStone", "GetWood", "Craft"}) {
    Tap(At(button));
  }
  EXPECT_THAT(StoneWoodAndPickaxes(), ElementsAre(4, 1, 0));

  Tap(At("GetWood"));
  Tap(At("Craft"));
  EXPECT_FALSE(At<Button>("Craft").interactable);
  Restart();
  // One more wood makes the price: 4 - 3 = 1 stone, 2 - 2 = 0 wood and one pickaxe, and the
  // restart brings back the same counts.
  EXPECT_THAT(StoneWoodAndPickaxes(), ElementsAre(1, 0, 1));
}

TEST_F(SampleTest, AnItemsDemoThatNeverRanLeavesTheStoredInventoryAlone) {
  StartSample("items");
  Tap(At("GetStone"));
  Start();
  // Destroyed before any frame has run. If the demo saved its still empty inventory on the way
  // out, the stone stored earlier would be lost.
  Instantiate(content.LoadTemplate("samples/items")).DestroyNow();
  StartSample("items");
  EXPECT_THAT(StoneWoodAndPickaxes(), ElementsAre(1, 0, 0));
}

TEST_F(SampleTest, TheLoadingSystemReadsItsWholeFolderAsItems) {
  const auto startWith = [&](const std::string& folder) {
    Start(R"({"template": "fixtures/stage", "overrides": {"Game": {"ItemLoadingSystem": {"loadingPath": ")" +
          folder + R"("}}}})");
  };
  startWith("ItemsDemo");
  // This folder holds files that are not items, and the first unknown field stops the start.
  EXPECT_THROW(startWith("samples"), std::runtime_error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown field; expected one of: icon")));
}

TEST_F(SampleTest, AnItemKeepsToItsCapAndRefusesWhatItCannotDo) {
  Item wood(Kind("Wood"), 9);
  std::vector<float> reported;
  wood.OnValueChanged.Add([&](float count) { reported.push_back(count); });
  // The cap is 10, so 9 + 5 is cut to 10. Taking 11 from that is refused, as is adding a stone,
  // and only the last call takes the count to 0.
  wood.Add(5);
  wood.Subtract(11);
  wood.Add(Item(Kind("Stone"), 1));
  wood.Subtract(10);

  // Only the two real changes are reported; a refused operation raises no event.
  EXPECT_THAT(reported, ElementsAre(10, 0));
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("You are trying to Subtract count that is bigger than count of this item. Consider using "
                  "CompareCount() method before any Subtract operations. This ussue adressed to the item "
                  "with id: <color=orange>Wood</color>",
                  "You are trying to make math operation between two items with different type."
                  "<color=orange>Wood</color> and <color=orange>Stone</color>"));
}

TEST_F(SampleTest, AnInventoryNamesWhatIsShortAndWhatItDoesNotKnow) {
  const Item price[] = {Item(Kind("Stone"), 3), Item(Kind("Wood"), 2), Item(Kind("Pickaxe"), 1)};
  ItemsInventory inventory;
  // Comes before `Init` on purpose: the stones are refused, so they are missing from the price
  // below.
  inventory.Add(price[0]);
  inventory.Init({&Kind("Stone"), &Kind("Wood")});
  inventory.Add(price[1]);

  std::vector<const Item*> missing;
  EXPECT_FALSE(inventory.IsEnough(price, missing));
  // The result points into `price` itself, which must outlive it. Wood is left out because 2 of 2
  // are there; the pickaxe is listed because the inventory does not know it.
  EXPECT_THAT(missing, ElementsAre(&price[0], &price[2]));
  EXPECT_THAT(TakeErrors(), ElementsAre("Inventory was not initialized",
                                        "Item with ID: Pickaxe not found. Check your init function"));
}

TEST_F(SampleTest, UnreadableStoredTextIsKeptAsideAndTheSampleStartsEmpty) {
  preferences.SetString("items.demo", "not an inventory");
  // Valid JSON of the wrong shape, a number where a list belongs, has to be treated like text that
  // is not JSON at all.
  preferences.SetString("TutorialDataController", R"({"CompletedNodes": 3})");
  StartSample("items");
  EXPECT_THAT(StoneWoodAndPickaxes(), ElementsAre(0, 0, 0));
  EXPECT_THAT(TutorialDataController().CompletedNodes(), IsEmpty());

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("items.demo"), HasSubstr("TutorialDataController")));
  // The old text moves to a numbered key, so starting empty does not destroy it.
  EXPECT_EQ(preferences.GetString("items.demo.unreadable-1"), "not an inventory");
  EXPECT_TRUE(preferences.Has("TutorialDataController.unreadable-1"));
}

TEST_F(SampleTest, TheSettingsPanelFlipsStoresAndShowsEachSwitch) {
  // A stored 2 reads as off, while the sound, with nothing stored, starts as on. Turning the
  // haptics on then stores 1.
  preferences.SetInt("game.haptic.state", 2);
  StartSample("settings");
  const auto shown = [&] { return At<Image>("Sound").sprite->name + " " + At<Image>("Haptic").sprite->name; };
  std::vector<bool> sound, haptic;
  At<SettingsUI>("Panel").OnSoundStateChanged.Add([&](bool on) { sound.push_back(on); });
  At<SettingsUI>("Panel").OnHapticStateChanged.Add([&](bool on) { haptic.push_back(on); });
  EXPECT_EQ(shown(), "sound_on haptic_off");

  for (const char* button : {"Sound", "Haptic", "Sound", "Sound"}) Tap(At(button));
  EXPECT_EQ(shown(), "sound_off haptic_on");
  EXPECT_THAT(sound, ElementsAre(false, true, false));
  EXPECT_THAT(haptic, ElementsAre(true));
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(preferences.GetInt("game.sound.state", -1), 0);
  EXPECT_EQ(preferences.GetInt("game.haptic.state", -1), 1);
}

TEST_F(SampleTest, TheTutorialRunsItsStepsAndRemembersWholeNodes) {
  const auto begin = [&] {
    StartSample("tutorial");
    log.clear();
    At<TutorialSystem>("Tutorial").Begin();
  };
  begin();
  Press(Key::MouseLeft);
  // One step of the first node was done, but only whole nodes are remembered, so the new run
  // begins with TestStep1 again.
  begin();
  // The first Space and the right click come at steps that wait for another key and leave no trace
  // in the log. The left click and the last Space complete the node.
  for (const Key key : {Key::Space, Key::MouseLeft, Key::MouseRight, Key::Space}) Press(key);
  EXPECT_THAT(log, ElementsAre("Tutorial step TestStep1 begins", "Tutorial step TestStep1 completed",
                               "Tutorial step TestStep3 begins", "Tutorial step TestStep3 completed",
                               "Node with key: click_and_jump completed", "Tutorial step TestStep2 begins"));

  begin();
  Press(Key::MouseRight);
  EXPECT_EQ(log.back(), "Tutorial passed");
  EXPECT_EQ(preferences.GetString("TutorialDataController"),
            R"({"CompletedNodes":["click_and_jump","right_click"]})");

  TutorialDataController().Reset();
  begin();
  Press(Key::MouseLeft);
  EXPECT_THAT(log, ElementsAre("Tutorial passed"));
}

TEST_F(SampleTest, AFaultyTutorialNodeIsAContentError) {
  content.Add("empty", R"({"steps": []})");
  // A behaviour that is not a tutorial step is refused, and the message names its place in the
  // list.
  content.Add("wrong", R"({"steps": [{"PosChecker": {}}]})");
  EXPECT_THAT([&] { content.Load<TutorialNode>("empty"); },
              testing::ThrowsMessage<DataError>("empty.json: at /: expected at least one step"));
  EXPECT_THAT([&] { content.Load<TutorialNode>("wrong"); },
              testing::ThrowsMessage<DataError>(HasSubstr("wrong.json: at /steps/0: expected")));
}

TEST_F(SampleTest, TheCharacterTurnsWithTheMouseAndFeedsItsAnimator) {
  // Set before the start so that each frame is as long as one physics step.
  frameTime = Time::kPhysicsStep;
  StartSample("character");
  const Animator& animator = At<Animator>("Model");
  app->input.MoveMouse({100, 0});
  app->input.SetKey(Key::Left, true);
  Run(0.2f);
  EXPECT_TRUE(device.cursorLocked);
  // A mouse move of 100 gives a turn of 20 degrees, 0.2 degrees per unit.
  EXPECT_NEAR(EulerAngles(At("Character").rotation()).y, 20, 0.01f);
  EXPECT_NEAR(animator.Parameter("MoveX"), -0.63f, 0.05f);

  std::map<float, int> attacks;
  for (int i = 0; i < 200; ++i) {
    Press(Key::MouseLeft);
    ++attacks[animator.Parameter("AttackNumber")];
  }
  // Adding up to 200 proves that no value other than 0 and 1 was drawn. The choice is random, with
  // a standard deviation of about 7 for 200 even draws, so a margin of 25 rarely fails by chance.
  EXPECT_EQ(attacks[0] + attacks[1], 200);
  EXPECT_NEAR(attacks[0], 100, 25);
}

TEST_F(SampleTest, PosCheckerPublishesOnlyWhenAsked) {
  StartSample("pos_checker");
  At<PosChecker>("Point").Set(2.5f, 1);
  At("Point").SetPosition({4, 5, 6});
  RunFrames();
  // The point has moved to (4, 5, 6) and a frame has run, but the value is still the position at
  // the time of `Set`.
  EXPECT_EQ(app->graphics().GlobalVector("_ObjPos2"), Vec4(1, 2, 3, 0));
  EXPECT_EQ(app->graphics().GlobalFloat("_Radius2"), 2.5f);

  At<PosChecker>("Point").ReSet();
  EXPECT_EQ(app->graphics().GlobalVector("_ObjPos2"), Vec4(4, 5, 6, 0));
  EXPECT_EQ(app->graphics().GlobalFloat("_Radius2"), 0);
}

class DogTest : public SampleTest {
 protected:
  DogTest() {
    StartSample("dog");
    Run(0.5f);
  }

  Animator& animator() { return At<Animator>("Dog"); }
  Vec3 position() { return At("Dog").position(); }
  // Being in the state is not enough; the blend into it must be over too, so the next key meets a
  // settled animator.
  bool Reaches(std::string_view state) {
    return RunUntil([&] { return animator().IsInState(state) && !animator().IsInTransition(); }, 4);
  }
};

TEST_F(DogTest, WalksRunsAndTurnsWithTheCameraAhead) {
  app->input.SetKey(Key::Up, true);
  ASSERT_TRUE(Reaches("move"));
  Run(1);
  EXPECT_THAT(position(), IsNear(Vec3(0, 0, 1), 0.05f));
  app->input.SetKey(Key::Z, true);
  Run(1);
  // Running covers 4 units in this second, from z = 1 to 5, against 1 unit per second when
  // walking.
  EXPECT_THAT(position(), IsNear(Vec3(0, 0, 5), 0.05f));
  EXPECT_EQ(animator().Parameter("Speed"), 1);

  app->input.SetKey(Key::Up, false);
  app->input.SetKey(Key::Right, true);
  RunFrames(40);
  app->input.SetKey(Key::Right, false);
  EXPECT_TRUE(Reaches("idle"));
  // 40 frames of turning give 20 degrees, half a degree per frame.
  EXPECT_NEAR(EulerAngles(At("Dog").rotation()).y, 20, 0.01f);
  EXPECT_THAT(At("Main Camera").position(), IsNear(position() + Vec3(0, 0.5f, 3), 0.001f));
}

TEST_F(DogTest, JumpsOnlyFromTheGround) {
  Press(Key::S);
  Run(0.3f);
  // The second press comes in mid-air, 0.3 s into the jump. The height and pose below are those of
  // a single jump 0.6 s after it began.
  Press(Key::S);
  Run(0.3f);
  EXPECT_TRUE(animator().IsInState("jump"));
  EXPECT_NEAR(position().y, 0.9f, 0.06f);
  EXPECT_NEAR(animator().Parameter("JumpPose"), 0.63f, 0.02f);
  Run(0.8f);
  EXPECT_TRUE(animator().IsInState("idle"));
  EXPECT_NEAR(position().y, 0, 0.02f);
}

TEST_F(DogTest, EachActionRunsItsChainOfStates) {
  // The order matters, as each entry starts where the one before it ended: W howls sitting down
  // only because C has just made the dog sit, and the second E works because the first left it
  // lying.
  const std::pair<Key, std::vector<std::string>> actions[] = {
      {Key::Q, {"damage", "idle"}},
      {Key::A, {"attack_charge", "attack", "attack_shift", "idle"}},
      {Key::X, {"bark_shift1", "bark", "bark_shift2", "idle"}},
      {Key::D, {"head_shake_shift1", "head_shake", "head_shake_shift2", "idle"}},
      {Key::W, {"howling", "idle"}},
      {Key::C, {"sit_shift1", "sit"}},
      {Key::W, {"howling_sit", "sit"}},
      {Key::C, {"sit_shift2", "idle"}},
      {Key::E, {"down"}},
      {Key::E, {"jump", "idle"}}};
  for (const auto& [key, states] : actions) {
    Press(key);
    for (const std::string& state : states) ASSERT_TRUE(Reaches(state)) << state;
  }
}

TEST_F(DogTest, IgnoresTheArrowsWhileItAttacks) {
  Press(Key::A);
  ASSERT_TRUE(Reaches("attack_charge"));
  app->input.SetKey(Key::Up, true);
  app->input.SetKey(Key::Left, true);
  ASSERT_TRUE(Reaches("attack_shift"));
  // One check for both: the sum equals forward when the dog is still at the origin and has not
  // turned.
  EXPECT_THAT(position() + At("Dog").forward(), IsNear(kForward, 0.02f));
}

}  // namespace
