/*
 * Tests the fortune wheel from the button that opens its window to the prize in the save, along
 * with the countdown to the next free spin. A spin is paid for with the free spin or a video, the
 * wheel stops on a slice, the prize is given and the window closes by itself. The countdown goes
 * on while the game is closed or out of focus, by comparing the device clock with the last saved
 * tick. The last test runs the wheel without the game around it.
 */
#include <set>

#include "game/services/fortune_system.h"
#include "game/services/services_test.h"

namespace {

class FortuneTest : public ServicesTest {
 protected:
  static GameStateID State() { return Bootstrap::Instance()->GetCurrentGamestateID(); }
  FortuneWheel& wheel() { return At<FortuneWheel>("FortuneWheel"); }
  const std::string& ButtonText() { return At<Text>("FreeSpinText").text; }
  void Open() {
    Tap("WheelButton");
    Run(0.7f);
  }
  // Has to be called before the start, which reads the save. Setting the last tick to the present
  // keeps the start from deducting an absence.
  void SetCountdown(float seconds) {
    save.freeSpin = false;
    save.timeToFreeSpin = seconds;
    save.lastTick = device.now;
  }
  /// Past the backdrop, and whether they are shown or not.
  void PressEveryButton() {
    for (const char* name : {"ExitButton", "WheelButton", "FreeSpinButton", "VideoSpinButton"}) {
      At<Button>(name).clicked.Raise();
    }
  }
  /// Of six slices, with a fraction: 2.5 is the middle of slice 2.
  float SliceUnder(const SceneObject& part) {
    // The inverse matrix brings the part into the wheel's own space, so the result does not depend
    // on how far the wheel has turned. The angle runs clockwise from the top: a part straight to
    // the right is at 90 degrees, which gives 1.5, the middle of slice 1.
    const Vec3 place = glm::inverse(At("FortuneWheel/Wheel").matrix()) * Vec4(part.position(), 1);
    return glm::mod(glm::degrees(std::atan2(place.x, place.y)), 360.0f) / 60;
  }
};

TEST_F(FortuneTest, EachSliceStopsUnderThePointerAndPaysItsPrize) {
  // An uneven price makes the rounding visible: a quarter more than 101 is 126.25, and the slice
  // must offer 127, so fractions go up.
  config.PlayerUpsCosts[UpType::ATTACK][1].Count = 101;
  const std::vector<std::string> labels{"101", "51", "POWER", "76", "127", "SPEED"};
  const std::vector<int> gold{101, 51, 0, 76, 127, 0};

  for (const int framesPerSecond : {10, 30, 144}) {
    frameTime = 1.0f / static_cast<float>(framesPerSecond);
    StartLevel();
    std::set<int> won;
    for (int spin = 0; spin < 60 && won.size() < 6; ++spin) {
      // Spin, gold and boosts are reset before each round, so what is found afterwards is this
      // spin's prize alone.
      player().freeSpin = true;
      Gold() = 0;
      game().BoostAttackTimer = game().BoostMoveSpeedTimer = 0;
      Open();
      const float iconPlace = SliceUnder(*wheel().createdSlices[0]);
      Tap("FreeSpinButton");
      ASSERT_TRUE(RunUntil([&] { return wheel()._isSpinning; }));
      ASSERT_TRUE(RunUntil([&] { return !wheel()._isSpinning; }, 15));
      Run(1.5f);

      const int slice = wheel().GetLatestResultID();
      SCOPED_TRACE(fmt::format("slice {} at {} frames a second", slice, framesPerSecond));
      won.insert(slice);
      // The middle of a slice is its number plus 0.5. Long frames make the stop less exact, but
      // even 0.45 keeps the pointer inside the slice.
      EXPECT_NEAR(SliceUnder(At("FortuneWheel/Pointer")), slice + 0.5f, framesPerSecond < 30 ? 0.45f : 0.16f);
      EXPECT_NEAR(SliceUnder(*wheel().createdSlices[slice]), slice + iconPlace, 0.01f) << "the icon slipped";
      EXPECT_EQ(wheel().GetLatestResult(), labels[slice]);
      EXPECT_EQ(Stored().PlayerInventory[ResType::GOLD], gold[slice]);
      EXPECT_EQ(game().BoostAttack, slice == 2);
      EXPECT_EQ(game().MoveSpeedActive, slice == 5);
      Run(1);
      ASSERT_EQ(State(), GameStateID::Game);
    }
    EXPECT_EQ(won.size(), 6);
  }
}

TEST_F(FortuneTest, NoButtonActsFromTheVideoUntilTheWindowHides) {
  SetCountdown(4);  // so that a free spin comes up on the way
  StartWithScriptedAds();
  Open();
  int stops = 0;
  wheel().OnWheelStopped.Add([&](int) { ++stops; });
  ads().TakeCalls();
  Tap("VideoSpinButton");
  PressEveryButton();
  ads().rewardedClosed.Raise();
  EXPECT_TRUE(RunUntil(
      [&] {
        // This check must come before the presses, because pressing the wheel button once the
        // window has gone would open it again.
        if (State() == GameStateID::Game) return true;
        EXPECT_FALSE(IsShown("FreeSpinButton"));
        PressEveryButton();
        return false;
      },
      20));
  EXPECT_EQ(stops, 1);
  // The free spin that came up on the way is still unspent, and the calls show one video, so none
  // of the presses started anything.
  EXPECT_TRUE(player().freeSpin);
  EXPECT_THAT(ads().TakeCalls(), ElementsAre("show rewarded", "request rewarded"));
}

TEST_F(FortuneTest, AWindowThatIsSlidingAwayTakesNoSpin) {
  StartLevel();
  Open();
  Tap("ExitButton");
  Tap("FreeSpinButton");
  Run(2);
  EXPECT_TRUE(player().freeSpin);
  EXPECT_EQ(FindInScene<FortuneWheel>(), nullptr);
  // Walking works again, so the closed window has not left the game paused.
  EXPECT_TRUE(WalkTo({0, 0, 2}));
}

TEST_F(FortuneTest, WithoutAFreeSpinOrAVideoTheWindowCanOnlyBeClosed) {
  SetCountdown(600);
  StartWithScriptedAds();
  Open();
  Tap("FreeSpinButton");
  Tap("VideoSpinButton");
  ads().rewardedFailedToShow.Raise();
  Run(2);
  EXPECT_FALSE(wheel()._isSpinning);
  Tap("ExitButton");
  EXPECT_EQ(State(), GameStateID::Game);

  ads().hasRewarded = false;
  Open();
  EXPECT_TRUE(IsShown("NoVideo"));
  EXPECT_FALSE(IsShown("VideoSpinButton"));
  At<Button>("WheelButton").clicked.Raise();
  EXPECT_EQ(State(), GameStateID::Game);
}

TEST_F(FortuneTest, TheCountdownCountsEachAbsenceOnce) {
  StartLevel();
  Open();
  Tap("FreeSpinButton");
  // The spin is saved as spent when it begins, so killing the game before the wheel stops does not
  // give it back.
  RestartAfterKill();
  EXPECT_FALSE(player().freeSpin);
  EXPECT_EQ(ButtonText(), "20m00s");

  device.now += 300;
  Restart();
  // The start has already deducted the 300 s; gaining focus right after it must not deduct them
  // again.
  app->SetFocus(true);
  EXPECT_EQ(ButtonText(), "15m00s");
  Run(2.5f);
  EXPECT_NEAR(Stored().timeToFreeSpin, 898, 0.1);

  // A clock set back neither lengthens nor shortens the countdown, but the last tick must follow
  // it. Otherwise the 900 s added below would still lie before the old tick and count for nothing.
  device.now -= 5000;
  app->SetFocus(true);
  EXPECT_EQ(ButtonText(), "14m58s");

  Open();
  app->SetFocus(false);
  device.now += 900;
  app->SetFocus(true);
  EXPECT_EQ(ButtonText(), "FREE SPIN");
  EXPECT_TRUE(IsShown("FreeSpinBadge"));
  Run(2);
  EXPECT_TRUE(Stored().freeSpin);
  EXPECT_EQ(Stored().timeToFreeSpin, 0);
}

TEST_F(FortuneTest, TheCountdownShowsHoursAndRunsOut) {
  SetCountdown(3600.4f);
  // A countdown longer than a whole one is cut, so the default of 20 minutes would not let an hour
  // stand.
  StartLevel("", R"("FortuneSystem": {"FortuneSystem": {"freeCD": 7200}})");
  EXPECT_EQ(ButtonText(), "1h00m");
  Run(1.1f);
  EXPECT_EQ(ButtonText(), "59m59s");
  // After one second 0.4 s remain, which reads 0m00s, yet the spin is not free until the rest has
  // run out.
  player().timeToFreeSpin = 1.4f;
  Run(1);
  EXPECT_EQ(ButtonText(), "0m00s");
  EXPECT_FALSE(IsShown("FreeSpinBadge"));
  Run(1);
  EXPECT_EQ(ButtonText(), "FREE SPIN");
  EXPECT_TRUE(Stored().freeSpin);
}

TEST_F(FortuneTest, ADamagedCountdownNeverOutlastsAWholeOne) {
  StartLevel();
  const double now = device.now;
  // An oversized, infinite or NaN time becomes a whole countdown, and a negative one has run out.
  // A last tick in the future or NaN deducts nothing, while one far in the past uses up the 60 s.
  const std::tuple<float, double, const char*> cases[] = {
      {1e30f, now, "20m00s"}, {INFINITY, now, "20m00s"}, {NAN, now, "20m00s"},     {-1e30f, now, "FREE SPIN"},
      {60, 1e300, "1m00s"},   {60, NAN, "1m00s"},        {60, -1e300, "FREE SPIN"}};
  for (const auto& [timeLeft, lastTick, text] : cases) {
    player().freeSpin = false;
    player().timeToFreeSpin = timeLeft;
    player().lastTick = lastTick;
    app->SetFocus(true);
    EXPECT_EQ(ButtonText(), text) << timeLeft << " s left at " << lastTick;
  }
}

TEST_F(FortuneTest, TheWheelFillsItsWindowOnEveryScreen) {
  for (const glm::ivec2 size : {glm::ivec2(360, 640), {539, 1260}, {768, 1024}, {1440, 3200}, {1920, 1080}}) {
    device.screenSize = size;
    StartLevel();
    Open();
    const auto width = [&](std::string_view path) { return At<Rect>(path).size().x * At(path).scale().x; };
    EXPECT_NEAR(width("FortuneWheel/Outline") / width("FortuneWindow"), 0.87, 0.05) << size.x;
  }
}

TEST_F(FortuneTest, AFaultyPartOfTheWheelStopsTheStart) {
  content.Add("ui/wheel/Center", R"({"NoSuchBehaviour": {}})");
  // The fault has to surface at the start of the level, not when a player first opens the window.
  EXPECT_ANY_THROW(StartLevel());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui/wheel/Center")));
}

TEST_F(FortuneTest, TheDemoSpinsADoubledWheelThatTheCreatorBuilt) {
  Start(R"({"Canvas": {}, "children": [
    {"name": "Widget", "FortuneWheel": {"createOnStart": false, "doubleChance": true}, "FortuneCreator": {}},
    {"name": "Result", "Text": {}, "FortuneWheelManager": {"fortuneWheel": "Widget", "resultLabel": "Result"}}]})");
  FortuneWheel& widget = At<FortuneWheel>("Widget");
  widget.Reset();
  ASSERT_EQ(widget.slices.size(), 2);
  widget.slices.push_back({.label = "Hidden", .showLabelInWheel = false});
  At<FortuneCreator>("Widget").Create();
  // Three slices doubled make six; the hidden label is left out both times, which leaves 2 x 2 = 4
  // texts.
  EXPECT_EQ(widget.createdSlices.size(), 6);
  EXPECT_EQ(At("Widget").FindAllInChildren<Text>().size(), 4);
  EXPECT_ANY_THROW(widget.CreateFortune());
  EXPECT_EQ(widget.GetLatestResult(), std::nullopt);
  EXPECT_ANY_THROW(widget.GetLatestResultID());

  RunFrames(3);
  // The spin must run to its end even while game time stands still.
  app->time.scale = 0;
  auto& demo = At<FortuneWheelManager>("Result");
  demo.Spin();
  ASSERT_TRUE(RunUntil([&] { return !At<Text>("Result").text.empty(); }, 30));
  // The result is an index into the three defined slices, not the six on the wheel; at() would
  // throw for a larger one.
  EXPECT_EQ(At<Text>("Result").text, widget.slices.at(widget.GetLatestResultID()).label);

  At<Text>("Result").text.clear();
  demo.Spin();
  // Destroying the wheel in mid-spin must end the spin silently, with no result written to the
  // label.
  At("Widget").Destroy();
  Run(30);
  EXPECT_EQ(At<Text>("Result").text, "");
}

}  // namespace
