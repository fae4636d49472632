/*
 * Tests the offers that trade a video for a boost or gold, the timers of running boosts and the
 * size of the gold reward. An offer comes up after BoostersCD seconds if a video is available,
 * stays for about BoostersOnScreen seconds and is paid out when the video closes.
 */
#include <set>

#include "game/services/boosts_system.h"
#include "game/services/gold_reward.h"
#include "game/services/services_test.h"

namespace {

class BoostsTest : public ServicesTest {
 protected:
  BoostsTest() {
    config.BoostersCD = 5;
    config.BoostersOnScreen = 2;
  }

  /// Until it has grown to its full size.
  void AwaitOffer() {
    ASSERT_TRUE(RunUntil([&] { return IsShown("BoostOffer"); }));
    Run(0.6f);
  }
};

TEST_F(BoostsTest, AnOfferWaitsForAVideoAndGoesUnclaimed) {
  StartWithScriptedAds();
  Run(4.9f);
  EXPECT_FALSE(IsShown("BoostOffer"));
  ads().hasRewarded = false;
  Run(3);
  EXPECT_FALSE(IsShown("BoostOffer"));
  ads().hasRewarded = true;
  Run(0.6f);
  Tap("BoostOffer");
  ads().rewardedFailedToShow.Raise();
  // The failed video neither pays nor removes the offer: it is still there 2.3 s after videos
  // became available and gone at 2.6 s. The next cooldown runs from its disappearance, hence
  // nothing after another 4.7 s and a new offer 0.4 s later.
  Run(1.7f);
  EXPECT_TRUE(IsShown("BoostOffer"));
  Run(0.3f);
  EXPECT_FALSE(IsShown("BoostOffer"));
  EXPECT_FALSE(game().BoostAttack || game().MoveSpeedActive || Gold() > 0);
  Run(4.7f);
  EXPECT_FALSE(IsShown("BoostOffer"));
  Run(0.4f);
  EXPECT_TRUE(IsShown("BoostOffer"));
}

TEST_F(BoostsTest, EachKindIsClaimedThroughThePlaceholder) {
  // Three seconds outlast the check after the video but end before the next offer, 5 s later, so a
  // flag seen below belongs to the current offer.
  config.BoosterAttackTime = config.BoosterMoveSpeedTime = 3;
  StartLevel();
  pool().PlayerGetResEvent.Raise({ResType::GOLD});
  std::set<std::tuple<bool, bool, bool>> seen;
  // The kind is not predictable, so offers are taken until all three have been seen, with a limit
  // of 30.
  for (int offer = 0; offer < 30 && seen.size() < 3; ++offer) {
    AwaitOffer();
    const bool speed = IsShown("SpeedPrize"), attack = IsShown("AttackPrize"), gold = IsShown("GoldPrize");
    ASSERT_EQ(speed + attack + gold, 1);
    seen.emplace(speed, attack, gold);
    const int before = Gold();
    Tap("BoostOffer");
    ASSERT_TRUE(IsShown("Placeholder"));
    Run(3.3f);
    EXPECT_FALSE(IsShown("BoostOffer"));
    EXPECT_EQ(game().MoveSpeedActive, speed);
    EXPECT_EQ(game().BoostAttack, attack);
    EXPECT_EQ(Stored().PlayerInventory[ResType::GOLD], before + (gold ? 100 : 0));
    if (gold) {
      EXPECT_EQ(At("Resources/Gold").FindInChildren<Text>()->text, std::to_string(Gold()));
    }
  }
  EXPECT_EQ(seen.size(), 3);
}

TEST_F(BoostsTest, AnOfferCannotBeClaimedAgainWhileItShrinks) {
  StartWithScriptedAds();
  AwaitOffer();
  Tap("BoostOffer");
  ads().rewardedClosed.Raise();
  Tap("BoostOffer");
  EXPECT_FALSE(loader().isShowingReward());
}

TEST_F(BoostsTest, BoostsStackShowTheirTimeAndEnd) {
  frameTime = 0.05f;
  StartLevel();
  const auto isOnScreen = [&](std::string_view panel) { return At(panel).position().x > 0; };
  auto& boosts = GetInScene<BoostsSystem>();
  boosts.BoostMoveSpeed();
  boosts.BoostAttack();
  Run(4.5f);
  boosts.BoostMoveSpeed();
  boosts.BoostMoveSpeed();
  Run(20);
  // 24.5 s have passed: three stacked speed boosts of 30 s leave 65.5 s, and the single attack
  // boost leaves 5.5 s. Fractions of a second are cut off.
  EXPECT_EQ(At<Text>("SpeedTimer/Time").text, "01:05");
  EXPECT_EQ(At<Text>("AttackTimer/Time").text, "00:05");
  EXPECT_TRUE(game().BoostAttack && isOnScreen("AttackTimer"));
  Run(7);
  EXPECT_FALSE(game().BoostAttack || isOnScreen("AttackTimer"));
  EXPECT_TRUE(game().MoveSpeedActive && isOnScreen("SpeedTimer"));
  Run(59);
  EXPECT_FALSE(game().MoveSpeedActive);
  EXPECT_EQ(BoostersTimersScreen::TimeMinSec(69.25f, true), "01:09:25");
}

TEST_F(BoostsTest, TheGoldRewardIsTheDearestNextLevelInGold) {
  config.PlayerUpsCosts[UpType::MINE][1] = {900, ResType::STONE};
  for (const auto& [level, reward] : {std::pair(0, 100), {1, 200}, {2, 200}}) {
    save.Ups[UpType::ATTACK] = level;
    EXPECT_EQ(GoldReward(config, save.Ups), reward);
  }
  // Only MINE is left, and its next level costs stone, so there is no gold price to take and the
  // call throws.
  std::erase_if(config.PlayerUpsCosts, [](const auto& entry) { return entry.first != UpType::MINE; });
  EXPECT_ANY_THROW(GoldReward(config, save.Ups));
}

}  // namespace
