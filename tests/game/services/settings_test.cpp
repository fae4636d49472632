/*
 * Starts a level, taps the settings and cheat buttons as a player would, and compares what
 * `device`, the component pools and the stored save hold afterwards. Values in `save` and
 * overrides are set before the level starts, because the start reads them. The fixture adds a
 * frame full of events for counting pulses, and a start that shows the cheat panel.
 */
#include "game/services/services_test.h"
#include "game/services/settings_systems.h"

namespace {

class SettingsTest : public ServicesTest {
 protected:
  /// Six moments that the player should feel, among two that concern others.
  int PulsesOfABusyFrame() {
    // Earlier taps may have pulsed too, so the count starts afresh.
    device.pulses = 0;
    const Entity other = game().World->NewEntity();
    pool().BombTick.Add(other);
    pool().Dead.Add(other);
    for (const Entity sender : {kPlayer, other}) {
      pool().DamageEvent.Raise({.Target = other, .Sender = sender});
    }
    for (const Entity sender : {kPlayer, other}) {
      for (const Entity target : {kPlayer, other}) pool().ResGetEvent.Raise({sender, target});
    }
    // The system is run by hand, so that no other system reacts to these made-up events.
    GetInScene<VibrationSystem>().OnUpdate();
    GetInScene<ShopUIScreen>().UpItems.at(UpType::MINE)->Button->clicked.Raise();
    return device.pulses;
  }

  void StartWithCheats(std::string_view overrides = "") {
    StartLevel("", overrides);
    At("Cheats").SetActive(true);
    RunFrames();
  }
};

TEST_F(SettingsTest, TheHapticsSwitchIsSavedAndObeyed) {
  StartLevel();
  EXPECT_EQ(PulsesOfABusyFrame(), 6);
  StartLevel();
  Tap("SettingsButton");
  Run(0.3f);
  Tap("HapticButton");
  RestartAfterKill();
  EXPECT_EQ(At<Image>("HapticButton").sprite->name, "haptic_off");
  EXPECT_EQ(PulsesOfABusyFrame(), 0);
}

TEST_F(SettingsTest, TheLinkButtonOpensItsAddress) {
  StartLevel();
  Tap("SettingsButton");
  Run(0.3f);
  Tap("LinkButton");
  EXPECT_THAT(device.links, ElementsAre("https://tolvane.example/privacy"));
}

TEST_F(SettingsTest, CheatsSetWhatTheyName) {
  // Starting from 9000 and ending at 5000 shows that the cheat sets an amount and does not add
  // one.
  save.PlayerInventory[ResType::GOLD] = 9000;
  StartWithCheats(R"("CheatsSystem": {"CheatsSystem": {"fps": 30}})");
  EXPECT_EQ(device.targetFrameRate, 30);
  for (const char* cheat : {"RangeCheat", "AttackSpeedCheat", "ResourceCheat"}) Tap(cheat);
  EXPECT_TRUE(player().IsRangeAttackEnabled);
  EXPECT_EQ(pool().AttackSpeed.Get(kPlayer).Value, 400);
  EXPECT_EQ(Stored().PlayerInventory[ResType::GOLD], 5000);
  EXPECT_EQ(Stored().PlayerInventory[ResType::BOMB], 500);
  Tap("LevelCheat");
  Run(1);
  EXPECT_TRUE(IsShown("Level1"));
}

TEST_F(SettingsTest, ThePickaxeCheatStopsAtTheLastLevel) {
  save.Ups[UpType::MINE] = 10;
  StartWithCheats();
  // From 10 the first tap reaches 11, and the other two must change nothing.
  for (int i = 0; i < 3; ++i) Tap("PickCheat");
  EXPECT_EQ(pool().MineDamage.Get(kPlayer).Value, 120);
  EXPECT_EQ(Stored().Ups[UpType::MINE], 11);
}

TEST_F(SettingsTest, ACheatThatIsOffAtTheStartStaysDead) {
  StartWithCheats(R"("ResourceCheat": {"active": false})");
  // Showing the button later must not bring it to life.
  At("ResourceCheat").SetActive(true);
  RunFrames();
  Tap("ResourceCheat");
  EXPECT_EQ(Gold(), 0);
}

}  // namespace
