/*
 * Plays the cutscenes on small scripted stages and checks what is on screen at chosen moments.
 * Each fixture writes its stage as JSON; a test changes `save` before the start if it needs
 * another state, then moves the systems on by running time or by raising events in `pool()`.
 * Checks often sit just before and just after a moment, so a changed duration makes one of them
 * fail. Restarts in the middle or after the end show what the save keeps: a finished scene stays
 * finished, an interrupted hand-over plays again.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/virtual_camera.h"
#include "game/world/base_view.h"
#include "game/world/counter_ui_view.h"
#include "support/game_test.h"
#include "support/sent_names.h"

namespace {

// The cutscenes play in MineCopy and ForestCopy, which start inactive, while the real level is
// hidden. The tests therefore tell the cutscene from the game by which of the two is shown.
class OpeningTest : public GameTest {
 protected:
  void StartOpening() {
    StartLevel("", R"(
      "Bootstrap": {"GameStateInstaller": {"useArray": false}},
      "PlayerCamera": {"position": [50, 3, 50]},
      "States": {"children": [
        {"name": "MineCopy", "active": false, "children": [
          {"name": "Digger", "position": [2, 0, 0], "BaseView": {},
            "children": [{"template": "models/characters/helper", "DamagerAnimationView": {}}]},
          {"name": "Spot", "position": [2, 0, 5]}, {"name": "Rock"}, {"name": "Dust", "active": false},
          {"name": "CeilingDust", "active": false}, {"name": "Cry", "active": false, "Text": {}},
          {"name": "P1", "position": [1, 0, 9], "LevelRequiredView": {"LevelRequired": 1}},
          {"name": "P2", "position": [2, 0, 9], "LevelRequiredView": {"LevelRequired": 1}},
          {"name": "P3", "position": [3, 0, 9], "LevelRequiredView": {"LevelRequired": 1}},
          {"name": "P4", "position": [4, 0, 9], "LevelRequiredView": {"LevelRequired": 1}},
          {"name": "P5", "position": [5, 0, 9], "LevelRequiredView": {"LevelRequired": 10}}]},
        {"name": "ForestCopy", "active": false, "children": [
          {"template": "models/characters/boss", "name": "Boss"},
          {"template": "models/characters/princess", "name": "Princess", "position": [8, 0, 40]},
          {"name": "Bubble", "active": false, "children": [{"name": "Plea", "Text": {}}]}]}]},
      "StartCutsceneSystem": {"active": true, "StartCutsceneSystem": {
        "csLevel": "MineCopy", "dust": "MineCopy/Dust", "ceildust": ["CeilingDust"], "helperTexts": ["Cry"],
        "helpersPoints": [["Digger/Model", "Spot"]], "helperStones": [["Digger", "MineCopy/Rock"]], "stonesReqs": ["P1", "P2", "P3", "P4", "P5"]}},
      "StartCutscene2System": {"active": true, "StartCutscene2System": {
        "csLevel": "ForestCopy", "bossAnimator": "Boss", "princessAnimator": "Princess", "helpText": "Plea"}})");
    // Moments are counted from two frames before the start returned. If the start comes to run
    // more or fewer frames, every `RunTo` mark in these tests shifts with it.
    startFrame = app->time.frame - 2;
  }

  // Runs up to a moment on the timeline, not for a length of time: after `RunTo(0.95f)`,
  // `RunTo(1.7f)` runs only the remaining 0.75 s. Elapsed time is frames times `frameTime`, so it
  // goes on counting while `time.scale` is 0. Marks have to rise within a test.
  void RunTo(float seconds) { Run(seconds - (app->time.frame - startFrame) * frameTime); }
  static bool IsPlaying() { return Bootstrap::Instance()->GetCurrentGamestateID() == GameStateID::Game; }

  void ExpectPlay(std::string_view level, std::string_view copy) {
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(At(level).IsShown());
    EXPECT_FALSE(At(copy).IsShown());
    EXPECT_TRUE(At("Joystick").IsActive());
  }

  uint64_t startFrame = 0;
};

TEST_F(OpeningTest, TheMineKeepsItsTimelineAndPlaysOnce) {
  StartOpening();
  // Falling stones appear as further children of MineCopy, so the count taken before the collapse
  // is subtracted to get the stones alone.
  const size_t props = At("MineCopy").children().size();
  const auto stones = [&] { return At("MineCopy").children().size() - props; };
  EXPECT_FALSE(At("Level0").IsShown());
  EXPECT_FALSE(At("Joystick").IsActive());
  RunTo(0.95f);
  EXPECT_TRUE(At<Animator>("Player/Model").IsInState("Point"));
  EXPECT_EQ(At("Digger").position(), Vec3(2, 0, 0));
  RunTo(1.7f);
  EXPECT_TRUE(At<Animator>("Digger/Model").IsInState("Run"));
  RunTo(2.3f);
  EXPECT_THAT(At("Digger").position(), IsNear(At("Spot").position(), 0.001f));
  // The limit of 0.8 s from 2.3 s ends at 3.1 s, which leaves the next mark, 3.15 s, still ahead.
  EXPECT_TRUE(RunUntil([&] { return At("MineCopy/Rock").localScale().x < 0.91f; }, 0.8f));
  RunTo(3.15f);
  EXPECT_EQ(stones(), 0);
  RunTo(3.5f);
  // An assertion, because the next line indexes the second new child and needs it to exist.
  ASSERT_EQ(stones(), 2);
  // New children are appended, so index `props + 1` is the second stone. It belongs at P5, the
  // last entry of `stonesReqs` and the only one with a `LevelRequired` of 10.
  EXPECT_THAT(At("MineCopy").Child(props + 1).position(), IsNear(At("P5").position(), 0.001f));
  EXPECT_TRUE(At("MineCopy/Dust").IsShown() && At("CeilingDust").IsShown());
  EXPECT_TRUE(At<Animator>("Player/Model").IsInState("Fall"));
  EXPECT_EQ(At<CameraNoise>("PlayerCamera").amplitudeGain, 5);
  RunTo(4.7f);
  EXPECT_EQ(stones(), 4);
  EXPECT_EQ(device.pulses, 2);
  EXPECT_FALSE(At("Cry").IsShown());
  RunTo(6.3f);
  EXPECT_FALSE(At("Digger/Model").IsShown());
  EXPECT_TRUE(At("Cry").IsShown());
  EXPECT_NEAR(At("Cry").localPosition().y, 0.5f, 0.001f);
  RunTo(6.6f);
  ExpectPlay("Level0", "MineCopy");

  // The second load is checked at once, without running on, so even a brief replay of the cutscene
  // would fail.
  RestartAfterKill();
  ExpectPlay("Level0", "MineCopy");
}

TEST_F(OpeningTest, TheCollapseRespectsTheHapticsSwitch) {
  save.VibroOn = false;
  StartOpening();
  // Without this assertion a cutscene that never ran through would also give zero pulses, and the
  // test would pass for the wrong reason.
  ASSERT_TRUE(RunUntil(IsPlaying));
  EXPECT_EQ(device.pulses, 0);
}

TEST_F(OpeningTest, TheForestKeepsItsTimelineWhileTimeStandsStillAndPlaysOnce) {
  save.CurrentLevel = 1;
  StartOpening();
  // Set after the start, so the whole timeline has to advance on unscaled time. `RunTo` still
  // works because it counts frames.
  app->time.scale = 0;
  const VirtualCamera& camera = At<VirtualCamera>("PlayerCamera");
  RunTo(2.9f);
  EXPECT_FALSE(At("Bubble").IsShown());
  RunTo(5);
  EXPECT_TRUE(At("Bubble").IsShown());
  EXPECT_THAT(camera.object().position(), IsNear(At("Princess").position() + camera.offset, 0.01f));
  RunTo(7);
  // The end is pinned between 7 s and 7.2 s: still held here, and in play at the next mark.
  EXPECT_FALSE(IsPlaying());
  RunTo(7.2f);
  ExpectPlay("Level1", "ForestCopy");
  // The player stands at the origin, so a camera that has come back to them sits exactly at its
  // own offset.
  EXPECT_THAT(camera.object().position(), IsNear(camera.offset, 0.01f));
  EXPECT_EQ(camera.follow.Get(), &At("Player"));

  Restart();
  ExpectPlay("Level1", "ForestCopy");
}

TEST_F(OpeningTest, QuittingDuringTheForestsKeepsThePlayerInTheForest) {
  save.CurrentLevel = 1;
  StartOpening();
  // Restarts as soon as the cutscene has begun, so the level must not depend on the cutscene
  // reaching its end.
  Restart();
  EXPECT_EQ(player().CurrentLevel, 1);
}

// Both systems wait for an event, so the tests raise it by hand and need no real swing or
// collision, except where the real refusal is what is being tested.
class SmithAndGateTest : public GameTest {
 protected:
  void StartMine() {
    StartLevel(R"(
      {"template": "templates/buildings/shop", "name": "Forge", "position": [6, 0, 0],
       "BuildingView": {"BuildingType": "SMITH", "Costs": [{"Count": 5}]}},
      {"template": "models/characters/smith", "name": "Blacksmith", "position": [4, 1, 0],
       "ItemAnimShowerView": {"animator": "Blacksmith", "items": ["Gift"]}, "children": [{"name": "Gift", "active": false}]},
      {"template": "templates/deposit", "name": "Rock", "position": [6, 0, -5], "LevelRequiredView": {"LevelRequired": 2}},
      {"template": "models/buildings/gate", "position": [0, 0, 20]},
      {"name": "Bar"}, {"name": "Exit", "active": false},
      {"template": "ui/world/counter", "name": "Key"}, {"template": "ui/world/counter", "name": "KeyPrice"},
      {"template": "ui/world/counter", "name": "Lock"})",
               R"(
      "BlacksmithCutsceneSystem": {"active": true, "BlacksmithCutsceneSystem": {
        "smithTr": "Blacksmith", "smithBuildTr": "Forge", "triggerRange": 7, "itemTemplate": "models/tools/pick_2"}},
      "DoorOpenSequenceSystem": {"active": true, "DoorOpenSequenceSystem": {
        "counterToDeactivate": "Level0/Key/Counter", "counterToActivate": "KeyPrice/Counter", "doorCounter": "Level0/Lock/Counter",
        "doorCollider": "Level0/Bar", "portal": "Exit", "gatesAnimator": "Gate"}})");
  }

  void RefuseSwing() {
    pool().LevelMismatchEvent.Raise({EntityAt("Level0/Rock")});
    RunFrames();
  }
  // Takes two frames, one more than `RefuseSwing`, before the gate's counters and bar are looked
  // at.
  void TouchGate() {
    pool().DoorTouchEvent.Raise();
    RunFrames(2);
  }
  bool IsHeld() { return !At("Joystick").IsActive(); }
  bool IsOpen() { return !At("Level0/Bar").IsShown() && At("Exit").IsShown(); }
  // Order is key counter, key price, lock. The first two take turns: the price shows while the
  // player has no key, the key counter once they have one.
  std::vector<bool> Counters() {
    return {At("Level0/Key").IsShown(), At("KeyPrice").IsShown(), At("Level0/Lock").IsShown()};
  }
};

TEST_F(SmithAndGateTest, TheSmithHandsOverThePickaxeOnceToAPlayerWhoIsNear) {
  StartMine();
  // The range of 7 is measured from the Forge at x = 6: from -1.1 that is 7.1, just too far. The
  // Blacksmith at x = 4 is only 5.1 away, so measuring from him would start the scene here.
  PlacePlayer({-1.1f, 0, 0});
  RefuseSwing();
  EXPECT_FALSE(IsHeld());

  PlacePlayer(kZero);
  RefuseSwing();
  Run(1);
  // A second refusal one second in must not start the scene over. The release is expected between
  // 4.9 s and 5.2 s after the first refusal; a restarted scene would still hold the player then.
  RefuseSwing();
  Run(3.9f);
  EXPECT_TRUE(IsHeld());
  EXPECT_TRUE(pool().InvincibleTag.Has(kPlayer));
  EXPECT_THAT(At("Player").forward(), IsNear(kRight, 0.01f));
  EXPECT_EQ(player().Ups[UpType::MINE], 0);
  // Drops what was sent earlier, so the list below holds only what the hand-over itself sends.
  log.clear();
  Run(0.3f);
  EXPECT_FALSE(IsHeld());
  EXPECT_FALSE(pool().InvincibleTag.Has(kPlayer));
  EXPECT_EQ(pool().MineDamage.Get(kPlayer).Value, 20);
  EXPECT_TRUE(game().PlayerView->Picks[1]->IsActive());
  Run(3);
  EXPECT_THAT(TakeSentNames(log), ElementsAre("upgrade_pickaxe_lvl2"));

  RestartAfterKill();
  RefuseSwing();
  EXPECT_FALSE(IsHeld());
  EXPECT_EQ(player().Ups[UpType::MINE], 1);
}

TEST_F(SmithAndGateTest, ARealRefusalStartsTheHandOverAndThePlayerStopsSwinging) {
  StartMine();
  // Stands next to the Rock at (6, 0, -5), which requires level 2, so the game itself raises the
  // refusal. The Forge is about 5.9 away, within the range of 7.
  PlacePlayer({6.2f, 0, -5.9f});
  ASSERT_TRUE(RunUntil([&] { return IsHeld(); }, 2));
  Run(1);
  EXPECT_EQ(At<Animator>("Player/Model").LayerWeight(1), 0);
}

TEST_F(SmithAndGateTest, AnInterruptedHandOverPlaysAgainAndNeverLowersThePickaxe) {
  save.Ups[UpType::MINE] = 3;
  StartMine();
  RefuseSwing();
  // Stops at 4 s, before the hand-over is done at about 5 s, so nothing may have been marked as
  // finished yet.
  Run(4);
  Restart();
  RefuseSwing();
  EXPECT_TRUE(IsHeld());
  Run(5.2f);
  EXPECT_TRUE(Stored().SmithCut);
  EXPECT_EQ(Stored().Ups[UpType::MINE], 3);
}

TEST_F(SmithAndGateTest, TheGateShowsTheSmithThenOpensWithTheKeyAndStaysOpen) {
  StartMine();
  EXPECT_THAT(Counters(), ElementsAre(false, false, false));
  const Vec3 home = At("PlayerCamera").position();
  TouchGate();
  Run(2);
  // The player is at the origin, so the camera's shift from its home equals the Forge's position
  // when it is centred on the Forge.
  EXPECT_THAT(At("PlayerCamera").position() - home, IsNear(At("Forge").position(), 0.05f));
  Run(2.2f);
  // Touching again without a key must not open the gate, even after the camera has shown the
  // smith.
  TouchGate();
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Counters(), ElementsAre(false, true, true));
  EXPECT_EQ(At<Text>("KeyPrice/Number").text, "0/50");

  player().PlayerInventory[ResType::KEY] = 1;
  RunFrames();
  EXPECT_THAT(Counters(), ElementsAre(true, false, true));
  TouchGate();
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(At("Level0/Lock").IsShown());

  RestartAfterKill();
  Run(0.5f);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(At<Animator>("Gate").IsInState("Open_state"));
  // Opening the gate does not use up the key; the count is the same after the load.
  EXPECT_EQ(player().PlayerInventory[ResType::KEY], 1);
}

TEST_F(SmithAndGateTest, NeitherMissesTheMineWhileTheForestIsPlayed) {
  save.CurrentLevel = 1;
  // Both states of the door are tried, since an opened one is restored at the start and could
  // reach for objects of the mine there.
  for (const bool opened : {false, true}) {
    save.IsDoorOpened = opened;
    StartMine();
    pool().LevelMismatchEvent.Raise({kPlayer});
    RunFrames(2);
    EXPECT_FALSE(IsHeld());
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

}  // namespace
