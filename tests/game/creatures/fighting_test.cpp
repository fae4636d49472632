/*
 * Runs real levels frame by frame to check combat: damage and armour, healing, chase and retreat,
 * death and respawn, and shots in flight. The fixture puts one enemy on a post out of reach, so a
 * test starts the fight by moving the player closer or by raising damage and shot events, which
 * take effect as frames run. Results are read back from components, the scene and the inventory.
 * StartWithEnemy must run before anything that uses foe.
 */
#include "engine/ui/graphic.h"
#include "game/data/arithmetic.h"
#include "game/world/building_views.h"
#include "support/game_test.h"

namespace {

class FightingTest : public GameTest {
 protected:
  static constexpr Vec3 kPost{0, 0, 8};

  /// Its post is out of the player's range.
  void StartWithEnemy(std::string_view kind, std::string_view fields) {
    // `fields` is pasted in raw after a comma, so it must hold at least one JSON member. The
    // position has to agree with kPost, which RunUntilHome measures from.
    StartLevel(
        fmt::format(R"({{"template": "templates/creatures/{}", "name": "Foe", "position": [0, 0, 8], {}}})",
                    kind, fields));
    foe = EntityAt("Foe");
  }

  void Wound(Entity target, int damage) {
    pool().DamageEvent.Raise({.Target = target, .Damage = damage, .Sender = kNoEntity});
    RunFrames();
  }

  float HpOf(Entity entity) { return pool().Hp.Get(entity).CurHp; }
  int Bullets() { return game().World->Filter<Bullet>().Count(); }
  bool RunUntilHome() {
    // Nearness alone would also hold for an enemy still walking past. One that has not set out yet
    // meets both conditions, so lure it away first.
    return RunUntil([&] { return !pool().Speed.Has(foe) && glm::distance(At("Foe").position(), kPost) < 1; });
  }

  Entity foe = kNoEntity;
};

TEST_F(FightingTest, ThePlayerWalksAtFullOrBoostedSpeedAndStops) {
  StartLevel();
  const float speed = pool().MaxSpeed.Get(kPlayer).Value;
  for (const bool boosted : {false, true}) {
    game().MoveSpeedActive = boosted;
    // {-3, 4} has length 5, hence the direction (-0.6, 0, 0.8) below.
    Steer({-3, 4});
    Run(0.2f);
    const Vec3 from = At("Player").position();
    Run(1);
    EXPECT_THAT(At("Player").position() - from,
                IsNear(Vec3(-0.6f, 0, 0.8f) * speed * (boosted ? 2.0f : 1), 0.2f));
  }
  Steer({});
  Run(0.1f);
  const Vec3 stop = At("Player").position();
  pool().Dir.Edit(kPlayer).Value = kZero;
  Run(1);
  EXPECT_THAT(At("Player").position(), IsNear(stop, 0.001f));
  EXPECT_THAT(At("Player").forward(), IsNear(Vec3(-0.6f, 0, 0.8f), 0.02f));
}

TEST_F(FightingTest, ArmourTruncatesAndTheInvincibleTakeNothing) {
  StartLevel();
  // Armour's share is cut to a whole number before it is taken off: 25 percent of 10 is 2.5, so 2
  // are held back and 8 get through.
  for (const auto [damage, armor, taken] : {std::array{10, 25, 8}, {7, 50, 4}, {1, 99, 1}, {0, 50, 0}}) {
    const float before = HpOf(kPlayer);
    pool().Armor.Edit(kPlayer).Value = armor;
    Wound(kPlayer, damage);
    EXPECT_EQ(before - HpOf(kPlayer), taken) << damage << " against " << armor;
  }
  pool().InvincibleTag.Add(kPlayer);
  Wound(kPlayer, 1000);
  EXPECT_EQ(HpOf(kPlayer), 87);

  // 2^30 times 4 is 2^32, which is 0 in 32 bits.
  EXPECT_EQ(PercentOf(1 << 30, 4), 0) << "the product wraps round";
}

TEST_F(FightingTest, HealingWaitsForTheLastHitAndStopsAtFull) {
  StartLevel();
  pool().HpRegen.Edit(kPlayer) = {.Value = 10, .Delay = 1};
  Wound(kPlayer, 20);
  Run(0.8f);
  // Even a hit for 0 restarts the delay of 1 s; otherwise 0.6 s of healing would show about 86
  // below.
  Wound(kPlayer, 0);
  Run(0.8f);
  EXPECT_EQ(HpOf(kPlayer), 80);
  Run(1.2f);
  EXPECT_NEAR(HpOf(kPlayer), 90, 0.5f);
  Run(2);
  EXPECT_EQ(HpOf(kPlayer), 100);
}

TEST_F(FightingTest, AnEnemyChasesFightsIsKnockedBackAndReturnsWhenOutrun) {
  StartWithEnemy("orc", R"("HpView": {"Value": 1000})");
  Run(0.5f);
  EXPECT_EQ(At("Foe").position(), kPost);

  ASSERT_TRUE(WalkTo({0, 0, 4}));
  ASSERT_TRUE(RunUntil([&] { return HpOf(foe) < 1000; }));
  const float struckAt = At("Foe").position().z;
  Run(0.25f);
  EXPECT_GT(At("Foe").position().z, struckAt + 0.15f);
  ASSERT_TRUE(RunUntil([&] { return HpOf(kPlayer) < 100; }))
      << "knockback must not keep it from ever striking";

  ASSERT_TRUE(WalkTo({0, 0, -20}));
  EXPECT_TRUE(RunUntilHome());
}

TEST_F(FightingTest, AnEnemyThatGivesUpWhileFightingStillWalksHome) {
  StartWithEnemy("orc", R"("HpView": {"Value": 1000})");
  ASSERT_TRUE(WalkTo({0, 0, 4}));
  ASSERT_TRUE(RunUntil([&] { return pool().CantMove.Has(foe); }));
  // The countdown starts at 0, so the enemy gives up while CantMove still holds it.
  pool().DeagroTick.Add(foe, {0});
  EXPECT_TRUE(RunUntilHome());
}

TEST_F(FightingTest, AKilledEnemyPaysAndComesBackToFightAgain) {
  StartWithEnemy(
      "orc",
      R"("HpView": {"Value": 30}, "LootableView": {"Count": 7}, "RespawnableView": {"RespawnTime": 1})");
  const int& gold = player().PlayerInventory[ResType::GOLD];
  ASSERT_TRUE(WalkTo({0, 0, 4}));
  ASSERT_TRUE(RunUntil([&] { return gold > 0; }));
  EXPECT_EQ(gold, 7);
  EXPECT_FALSE(At("Foe").IsShown());
  EXPECT_THAT(pool().AttackTriggerers.Get(kPlayer).Melee, IsEmpty());
  // The second 7 needs a full new life: the enemy returns, is struck again and dies again.
  EXPECT_TRUE(RunUntil([&] { return gold == 14; }));
}

TEST_F(FightingTest, AnEnemyKilledAwayFromItsPostStaysGone) {
  StartWithEnemy("orc", R"("RespawnableView": {"CanRespawn": false})");
  ASSERT_TRUE(WalkTo({0, 0, 4}));
  // It falls away from its post, yet the restart builds the level from posts, so the record of its
  // death has to match the post.
  ASSERT_TRUE(RunUntil([&] { return !game().World->IsAlive(foe); }));
  RestartAfterKill();
  RunFrames(2);
  EXPECT_ANY_THROW(At("Foe"));
}

TEST_F(FightingTest, ThePlayerDiesCanDoNothingAndRespawnsAtTheStart) {
  save.PlayerInventory[ResType::BOMB] = 1;
  save.Ups[UpType::MINE] = 1;
  StartWithEnemy("orc", R"("HpView": {"Value": 1000}, "DamageView": {"Value": 100})");
  ASSERT_TRUE(WalkTo({0, 0, 4}));
  ASSERT_TRUE(RunUntil([&] { return !At("Player").IsShown(); }));
  EXPECT_TRUE(At("StartCamera").IsShown());
  EXPECT_THAT(log, testing::Contains(HasSubstr("player_died_lvl2")));

  Tap(At("BombButton"));
  EXPECT_EQ(player().PlayerInventory[ResType::BOMB], 1);
  const Vec3 grave = At("Player").position();
  Steer({1, 0});
  Run(1);
  EXPECT_EQ(At("Player").position(), grave);

  ASSERT_TRUE(RunUntil([&] { return At("Player").IsShown(); }));
  EXPECT_EQ(At("Player").position(), kZero);
  EXPECT_EQ(HpOf(kPlayer), 100);
  EXPECT_TRUE(At("PlayerCamera").IsShown());
  Run(0.5f);
  EXPECT_GT(At("Player").position().x, 1) << "the finger is still down";
  EXPECT_TRUE(RunUntilHome());
}

TEST_F(FightingTest, ThePlayerMayDieWhileAnOutrunEnemyIsStillLooking) {
  StartWithEnemy("orc", R"("MaxSpeedView": {"Value": 1})");
  ASSERT_TRUE(WalkTo({0, 0, 4}));
  Run(1.5f);
  PlacePlayer({0, 0, -20});
  ASSERT_TRUE(RunUntil([&] { return pool().DeagroTick.Has(foe); }));
  // Shortened so that the enemy gives up within the 0.2 s after the player's death.
  pool().DeagroTick.Edit(foe).Value = 0.1f;
  Wound(kPlayer, 100);
  Run(0.2f);
  EXPECT_TRUE(RunUntilHome());
}

TEST_F(FightingTest, DyingOnAPadOrInASpellLeavesNothingHalfDone) {
  StartLevel(R"({"template": "templates/buildings/magic_wall", "position": [0, 0, 6]})");
  // Wound runs frames, so the player is already hidden when the wait begins; a check made at once
  // would see it still shown.
  const auto dieAndReturn = [&] {
    Wound(kPlayer, 100);
    return RunUntil([&] { return At("Player").IsShown(); });
  };
  const Image& fill = *At<ZoneView>("MagicWall/Zone").FillImage;

  PlacePlayer(At("MagicWall/Zone").position());
  ASSERT_TRUE(RunUntil([&] { return pool().ZoneActivationTick.Has(kPlayer); }));
  Run(0.2f);
  EXPECT_GT(fill.fillAmount, 0);
  ASSERT_TRUE(dieAndReturn());
  EXPECT_EQ(fill.fillAmount, 0);
  EXPECT_EQ(pool().Level.Get(EntityAt("MagicWall")).Value, 0);

  PlacePlayer(At("MagicWall/Zone").position());
  ASSERT_TRUE(RunUntil([&] { return pool().SpellCastTick.Has(kPlayer); }));
  ASSERT_TRUE(dieAndReturn());
  EXPECT_TRUE(WalkTo({3, 0, 0}));
}

TEST_F(FightingTest, AStaffShotHomesInAndItsKillPaysThePlayer) {
  save.IsRangeAttackEnabled = true;
  StartWithEnemy("orc",
                 R"("HpView": {"Value": 30}, "MaxSpeedView": {"Value": 0}, "LootableView": {"Count": 7})");
  PlacePlayer({4, 0, 8});
  ASSERT_TRUE(RunUntil([&] { return HpOf(foe) < 30; }));
  EXPECT_EQ(HpOf(foe), 15);
  EXPECT_EQ(Bullets(), 0);
  EXPECT_TRUE(At("Player/Staffs").IsShown());

  ASSERT_TRUE(RunUntil([&] { return player().PlayerInventory[ResType::GOLD] == 7; }));
  RunFrames();
  EXPECT_TRUE(At("Player/Picks").IsShown());
}

TEST_F(FightingTest, AHomingShotDiesWithItsTarget) {
  StartWithEnemy("orc", R"("RespawnableView": {"CanRespawn": false})");
  pool().ShotEvent.Raise({kPlayer, foe});
  Run(0.1f);
  EXPECT_EQ(Bullets(), 1);
  // This shot is raised together with the deadly blow, so neither it nor the one in flight may
  // outlast the target.
  pool().ShotEvent.Raise({kPlayer, foe});
  Wound(foe, 1000);
  EXPECT_EQ(Bullets(), 0);
  Run(0.1f);
}

TEST_F(FightingTest, APointBlankShotHitsAtAnyFrameRate) {
  for (const float seconds : {1.0f / 144, 1.0f / 60, 0.1f}) {
    frameTime = seconds;
    StartWithEnemy("orc", R"("HpView": {"Value": 100})");
    PlacePlayer(kPost - kForward * 0.8f);
    pool().ShotEvent.Raise({kPlayer, foe});
    Run(0.3f);
    // One shot takes 15 and leaves 85. The margin down to 75 has room for a blow of up to 10 at
    // this short distance, but not for the same shot hitting twice, which would leave 70.
    EXPECT_LE(HpOf(foe), 85) << seconds;
    EXPECT_GE(HpOf(foe), 75) << seconds;
  }
}

TEST_F(FightingTest, AnEnemysShotFliesStraightAndOutlivesIt) {
  StartWithEnemy("shaman", R"("DamageView": {"Value": 12}, "RespawnableView": {"CanRespawn": false})");
  PlacePlayer({0, 0, 3.5f});
  ASSERT_TRUE(RunUntil([&] { return Bullets() == 1; }));
  // Unlike the player's homing shot, this one still lands after its shooter's death: 100 - 12 =
  // 88.
  Wound(foe, 1000);
  ASSERT_TRUE(RunUntil([&] { return Bullets() == 0; }));
  EXPECT_EQ(HpOf(kPlayer), 88);
}

}  // namespace
