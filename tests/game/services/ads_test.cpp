/*
 * Drives the ad loader through requests, refusals and endings, and checks its log, its calls to
 * the ad service and the game clock. Tests begun with StartWithScriptedAds raise the endings by
 * hand; those begun with StartLevel run on the placeholder, which ends by itself after about three
 * seconds.
 */
#include "engine/ui/joystick.h"
#include "game/services/services_test.h"

namespace {

using AdsTest = ServicesTest;

TEST_F(AdsTest, AdsAreRequestedOnceARunAndTheCooldownOutlastsTheScene) {
  StartWithScriptedAds();
  EXPECT_THAT(ads().TakeCalls(),
              ElementsAre("request interstitial", "request rewarded", "request banner", "show banner"));
  Run(10);
  ReloadScene();
  EXPECT_THAT(ads().TakeCalls(), ElementsAre("show banner"));
  // The first interstitial is due at 60 s, so 10 s of play leave 50; a cooldown restarted by the
  // reload would log 60.
  loader().ShowInter();
  EXPECT_EQ(log.back(), "IS inter in CD, 50(s)");

  ads().interstitialClosed.Raise();
  EXPECT_THAT(ads().TakeCalls(), ElementsAre("request interstitial"));
}

TEST_F(AdsTest, OnlyAnAdThatIsShownRestartsTheCooldown) {
  StartWithScriptedAds();
  const auto showInterAt = [&](double now) {
    app->time.now = now;
    loader().ShowInter();
    return log.back();
  };
  ads().TakeCalls();
  // 3.5 s left are logged as 4 and 2.5 s as 2, because halves round to the even number.
  EXPECT_EQ(showInterAt(56.5), "IS inter in CD, 4(s)");
  EXPECT_EQ(showInterAt(57.5), "IS inter in CD, 2(s)");
  ads().hasInterstitial = false;
  EXPECT_EQ(showInterAt(60), "IS inter not loaded");
  ads().hasInterstitial = true;
  EXPECT_EQ(showInterAt(60), "IS showing inter");
  // The show at 60 s makes the next one due at 60 + 180 = 240, so 40 s remain at 200. The rewarded
  // video shown at 200 moves that to 380, which leaves 30 at 350.
  EXPECT_EQ(showInterAt(200), "IS inter in CD, 40(s)");
  loader().ShowReward(nullptr);
  EXPECT_EQ(showInterAt(350), "IS inter in CD, 30(s)");
  EXPECT_THAT(ads().TakeCalls(), ElementsAre("show interstitial", "show rewarded"));
}

TEST_F(AdsTest, EachVideoThatStartsIsAnsweredOnce) {
  StartWithScriptedAds();
  std::vector<bool> answers;
  const auto record = [&](bool watched) { answers.push_back(watched); };
  const auto refused = [](bool) { FAIL() << "a refused video was answered"; };

  for (Signal<>* ending : {&ads().rewardedClosed, &ads().rewardedFailedToShow, &ads().rewardedFailedToLoad}) {
    loader().ShowReward(record);
    loader().ShowReward(refused);
    EXPECT_EQ(log.back(), "IS already showing reward");
    ending->Raise();
    // The second notice finds no callback waiting, so it must not add another answer.
    ending->Raise();
  }
  EXPECT_THAT(answers, ElementsAre(true, false, false));

  ads().hasRewarded = false;
  loader().ShowReward(refused);
  EXPECT_EQ(log.back(), "IS reward not loaded");
  ads().rewardedClosed.Raise();
}

TEST_F(AdsTest, ACallbackThatThrowsDoesNotBlockLaterVideos) {
  StartWithScriptedAds();
  loader().ShowReward([](bool) { throw std::runtime_error("faulty reward"); });
  // The showing state has to be released even though the callback throws, or the next request
  // would be refused.
  EXPECT_ANY_THROW(ads().rewardedClosed.Raise());
  loader().ShowReward(nullptr);
  EXPECT_EQ(log.back(), "IS showing reward");
}

TEST_F(AdsTest, ThePlaceholderHoldsTheGameAndItsInputUntilItCloses) {
  StartLevel();
  EXPECT_TRUE(IsShown("AdBanner"));
  Steer({0, 1});
  Run(0.5f);
  bool rewarded = false;
  loader().ShowReward([&](bool watched) { rewarded = watched; });
  const double start = app->time.now;
  Tap("SettingsButton");
  Run(2.8f);
  EXPECT_EQ(app->time.now, start);
  EXPECT_FALSE(IsShown("HapticButton"));
  EXPECT_FALSE(rewarded);

  Run(0.4f);
  EXPECT_TRUE(rewarded);
  EXPECT_GT(app->time.now, start);
  // Steering held since before the video must be dropped, or the player would walk on by himself
  // afterwards.
  EXPECT_EQ(game().Joystick->Direction(), Vec2(0));
  EXPECT_TRUE(loader().IsRewardLoaded());
}

TEST_F(AdsTest, ThePlaceholderLeavesTheTimeScaleToItsOwner) {
  StartLevel();
  app->time.scale = 0;
  loader().ShowReward(nullptr);
  Run(3.1f);
  EXPECT_FALSE(IsShown("Placeholder"));
  EXPECT_EQ(app->time.scale, 0);
}

TEST_F(AdsTest, AnAdThatIsShowingAtASceneLoadEndsInTheNextScene) {
  StartLevel();
  loader().ShowReward([](bool) { FAIL() << "the old scene was answered"; });
  ReloadScene();
  Run(3.1f);
  EXPECT_TRUE(WalkTo({0, 0, 2}));
  EXPECT_TRUE(loader().IsRewardLoaded());
  EXPECT_FALSE(loader().isShowingReward());
}

}  // namespace
