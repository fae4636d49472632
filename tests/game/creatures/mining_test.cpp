/*
 * Checks what happens when deposits and walls are struck: loot, level requirements, respawning,
 * insects, helpers and bombs. Levels are put together from JSON strings joined end to end, and a
 * hit comes either from a worker beside the deposit or from an event that needs no nearness. From
 * there the tests follow health, the loot paid, the save and what a restart brings back. Config
 * and save entries that a level reads at its start are set before StartWith.
 */
#include "engine/graphics/virtual_camera.h"
#include "engine/ui/graphic.h"
#include "game/world/building_views.h"
#include "support/game_test.h"

namespace {

class MiningTest : public GameTest {
 protected:
  // Each piece ends in a comma so that pieces can be joined with +; StartWith adds an empty object
  // because JSON allows no comma at the end. The default member fills the place after the last
  // comma, which may not stay empty.
  static std::string Deposit(std::string_view name, Vec3 at, std::string_view fields = R"("active": true)") {
    return fmt::format(R"({{"template": "templates/deposit", "name": "{}", "position": [{}, {}, {}], {}}},)",
                       name, at.x, at.y, at.z, fields);
  }

  /// Takes a list that ends in a comma, as Deposit() gives.
  void StartWith(const std::string& objects) { StartLevel(objects + "{}"); }

  void Strike(Entity target, Entity sender = kPlayer) {
    pool().HitEvent.Raise({sender, target});
    RunFrames();
  }

  float HpOf(Entity entity) { return pool().Hp.Get(entity).CurHp; }
  int Stones() { return player().PlayerInventory[ResType::STONE]; }
};

TEST_F(MiningTest, AStoneIsWalkedToMinedSavedAndStaysGone) {
  StartWith(Deposit("Rock", {3, 0, 0}, R"("HpView": {"Value": 30}, "LootableView": {"Count": 6})") +
            Deposit("Other", {-3, 0, 0}));
  const Entity rock = EntityAt("Rock");
  const Ref<SceneObject> object = At("Rock");

  Steer({1, 0});
  ASSERT_TRUE(RunUntil([&] { return HpOf(rock) < 30; }));
  Steer({});
  EXPECT_EQ(HpOf(rock), 20);
  EXPECT_LT(At("Player").position().x, 2.2f);
  EXPECT_THAT(At("Player").forward(), IsNear(kRight, 0.01f));
  // A hit of 10 takes a third of 30 health and so pays a third of the 6 stones.
  EXPECT_EQ(Stones(), 2);
  Run(0.35f);
  EXPECT_EQ(Stored().PlayerInventory[ResType::STONE], 2);

  ASSERT_TRUE(RunUntil([&] { return !object; }));
  EXPECT_THAT(pool().AttackTriggerers.Get(kPlayer).Melee, IsEmpty());
  RestartAfterKill();
  RunFrames(2);
  EXPECT_EQ(Stones(), 6);
  EXPECT_ANY_THROW(At("Rock"));
  EXPECT_TRUE(At("Other").IsShown());
}

TEST_F(MiningTest, LootCarriesFractionsAndTheLastHitPaysTheRestOnce) {
  config.PlayerUps[UpType::MINE][0] = 15;
  StartWith(Deposit("Rock", {5, 0, 0}, R"("HpView": {"Value": 100}, "LootableView": {"Count": 10})"));
  const Entity rock = EntityAt("Rock");
  // Each hit of 15 out of 100 earns 1.5 of the 10 stones, and fractions carry over: 1.5, 3 and 4.5
  // pay out as 1, 3 and 4.
  for (const int total : {1, 3, 4}) {
    Strike(rock);
    EXPECT_EQ(Stones(), total);
  }
  Run(2);

  // 55 health is left, more than two plain hits of 15 could take. With the boost both blows fall
  // in the same update, and the sum must still be exactly 10.
  game().BoostAttack = true;
  const size_t idle = At("Player").children().size();
  pool().HitEvent.Raise({kPlayer, rock});
  Strike(rock);
  EXPECT_EQ(Stones(), 10);
  EXPECT_EQ(At("Player").children().size(), idle + config.MaxResModelsLoot);
}

TEST_F(MiningTest, AWeakPickaxeIsRefusedWithALabel) {
  // Index 1 is pickaxe level 2: too little for 3, enough for 2.
  save.Ups[UpType::MINE] = 1;
  StartWith(Deposit("Hard", {5, 0, 0}, R"("LevelRequiredView": {"LevelRequired": 3})") +
            Deposit("Fair", {-5, 0, 0}, R"("LevelRequiredView": {"LevelRequired": 2})"));
  Strike(EntityAt("Hard"));
  EXPECT_EQ(HpOf(EntityAt("Hard")), 20);
  EXPECT_EQ(Stones(), 0);
  EXPECT_TRUE(At("Hard/LevelLabel").IsShown());
  EXPECT_THAT(At<Text>("Hard/LevelText").text, HasSubstr("3"));

  Strike(EntityAt("Fair"));
  EXPECT_EQ(Stones(), 2);
}

TEST_F(MiningTest, AHitOnSomethingWithoutHealthOrAnimationDoesNothing) {
  StartWith(
      R"({"name": "Post", "BaseView": {}, "InteractableView": {"Type": "RESOURCE"}, "LootableView": {"Count": 3}},)");
  Strike(EntityAt("Post"));
  EXPECT_TRUE(At("Post").IsShown());
  EXPECT_EQ(Stones(), 0);
}

TEST_F(MiningTest, ARespawningStoneRumblesAndFallsBackFull) {
  StartWith(Deposit("Rock", {5, 0, 0},
                    R"("HpView": {"Value": 10}, "RespawnableView": {"CanRespawn": true, "RespawnTime": 2})"));
  const Entity rock = EntityAt("Rock");
  const float& shake = At<CameraNoise>("PlayerCamera").amplitudeGain;
  Strike(rock);
  Run(1.9f);
  EXPECT_FALSE(At("Rock").IsShown());
  EXPECT_EQ(shake, 3);
  // The falling stone is taken as the newest child of the root. Its exact height at this moment
  // does not matter, so anything from about 0 to 5 passes.
  const Ref<SceneObject> falling = *app->scene.root().children().back();
  EXPECT_THAT(falling->position(), IsNear(Vec3(5, 2.5f, 0), 2.45f));

  Run(0.7f);
  EXPECT_TRUE(At("Rock").IsShown());
  EXPECT_FALSE(falling);
  EXPECT_EQ(shake, 0);
  EXPECT_NEAR(device.pulses, 22, 2);
  // A stone that comes back must not be saved as destroyed.
  EXPECT_THAT(player().CurrentLevelData().DestroyedNonRespPositions, IsEmpty());
  Strike(rock);
  EXPECT_EQ(Stones(), 4);
}

TEST_F(MiningTest, BreakingAPillarsStoneOpensItsZone) {
  StartWith(Deposit("Rock", {5, 0, 0}, R"("HpView": {"Value": 10})") + R"(
    {"template": "templates/buildings/building", "name": "Pillar", "position": [0, 0, 9],
     "BuildingView": {"BuildingType": "PILLAR", "Costs": [{"Count": 5}]}, "PillarView": {"Stones": ["Rock"]}},)");
  At<BuildingView>("Pillar").ToggleZone(false);
  Strike(EntityAt("Rock"));
  EXPECT_TRUE(At("Pillar/Zone").IsShown());
  // The stone has no respawn settings of its own here; being listed by the pillar is what brings
  // it back.
  EXPECT_TRUE(RunUntil([&] { return At("Rock").IsShown(); }, 1.1f));
}

TEST_F(MiningTest, AHiddenDepositAppearsWhenTheLastOfItsPlacesIsCleared) {
  StartWith(Deposit("A", {5, 0, 0}, R"("HpView": {"Value": 10})") +
            Deposit("B", {6, 0, 0}, R"("HpView": {"Value": 10})") +
            Deposit("Vein", {7, 0, 0}, R"("RespawnableView": {"CanRespawn": true, "RespawnTime": 9},
                                          "RespawnClearPlaceConditionView": {"PlacesToClear": ["A", "B"]})"));
  Strike(EntityAt("A"));
  Run(0.5f);
  EXPECT_FALSE(At("Vein").IsShown());
  Strike(EntityAt("B"));
  // Clearing the last place shows it at once, without the 9 s of its own respawn time.
  EXPECT_TRUE(At("Vein").IsShown());
}

TEST_F(MiningTest, AnInsectBornBesideThePlayerAttacks) {
  config.InsectSpawnChance = 100;
  StartWith(Deposit("Rock", {0, 0, 1}));
  EXPECT_TRUE(RunUntil([&] { return HpOf(kPlayer) < 100; }));
}

TEST_F(MiningTest, HelpersMineTheLastLiveOreFillTheStorageAndGoHome) {
  config.HelpersCountPerHouseLevel = {0, 1};
  // Saved positions must equal those in the level below: they mark the house as built and the
  // fourth ore as mined.
  save.LevelPlayerDatas[0].BuildingLevels[{20, 0, 0}] = 1;
  save.LevelPlayerDatas[0].DestroyedNonRespPositions = {{30, 0, -9}};
  const std::string ore = R"("LootableView": {"resType": "IRON_ORE", "Count": 3})";
  StartWith(Deposit("Spare", {16, 0, -9}, ore + R"(, "HpView": {"Value": 900})") +
            Deposit("Second", {22, 0, -9}, ore) + Deposit("First", {26, 0, -9}, ore) +
            Deposit("Gone", {30, 0, -9}, ore) + R"(
    {"template": "templates/buildings/helper_house", "position": [20, 0, 0], "StorageView": {"MaxCount": 6},
     "BuildingView": {"Costs": [{"Count": 5}]}, "HelperHouseView": {"TargetOres": ["Spare", "Second", "First", "Gone"]}},)");
  const Entity house = EntityAt("HelperHouse");
  const Entity firstId = EntityAt("First");
  const Ref<SceneObject> first = At("First"), second = At("Second");

  // The second ore's insect takes over the id of the first.
  config.InsectSpawnChance = 100;
  // The list is worked from its end, skipping the ore already gone: First, then Second. Their 3 +
  // 3 fill the storage of 6 and send the helper home.
  ASSERT_TRUE(RunUntil([&] { return !first; }));
  EXPECT_TRUE(second);
  ASSERT_TRUE(RunUntil([&] { return !second; }));
  // The id now belongs to an insect, so a helper that kept it as its target would be chasing the
  // wrong thing.
  EXPECT_EQ(pool().Inter.Get(firstId).Value, InteractibleType::ENEMY);

  ASSERT_TRUE(RunUntil([&] { return pool().Inventory.Get(house).Value[ResType::IRON_ORE] == 6; }));
  Run(3);
  EXPECT_THAT(At("Helper").position(), IsNear(At("HelperHouse/Home").position(), 1));
  EXPECT_EQ(player().PlayerInventory[ResType::IRON_ORE], 0);

  const Entity spare = EntityAt("Spare");
  const float left = HpOf(spare);
  pool().Inventory.Edit(house).Value[ResType::IRON_ORE] = 0;
  EXPECT_TRUE(RunUntil([&] { return HpOf(spare) < left; }));

  pool().Lootable.Edit(spare).ResType = ResType::STONE;
  const float before = HpOf(spare);
  Strike(spare, EntityAt("Helper"));
  EXPECT_EQ(HpOf(spare), before);
}

TEST_F(MiningTest, OnlyAStrongEnoughBombBreaksACrackedWall) {
  save.PlayerInventory[ResType::BOMB] = 2;
  StartWith(
      R"({"template": "templates/cracked_wall", "position": [0, 0, 1], "LevelRequiredView": {"LevelRequired": 2},
                "children": [{"layer": "Breakable", "Collider": {}}], "HpView": {"Value": 150}},)" +
      Deposit("Near", {2, 0, -1}, R"("LevelRequiredView": {"LevelRequired": 9})") +
      Deposit("Far", {4, 0, 0}));
  const Entity wall = EntityAt("CrackedWall");
  // The player stands beside its own bomb, so its loss of health tells that the bomb went off.
  const auto explode = [&] {
    const float before = HpOf(kPlayer);
    Tap(At("BombButton"));
    return RunUntil([&] { return HpOf(kPlayer) < before; }, 2.2f);
  };

  ASSERT_TRUE(explode());
  EXPECT_EQ(HpOf(kPlayer), 85);
  EXPECT_EQ(HpOf(wall), 150);
  EXPECT_TRUE(At("CrackedWall/LevelLabel").IsShown());
  // The blast ignores the level required by a plain deposit, though the cracked wall's still
  // counts.
  EXPECT_EQ(Stones(), 2);
  EXPECT_EQ(HpOf(EntityAt("Far")), 20);
  EXPECT_EQ(Stored().PlayerInventory[ResType::BOMB], 1);

  player().Ups[UpType::BOMB_DAMAGE] = 1;
  ASSERT_TRUE(explode());
  // A bomb now takes 100; counting both colliders would take 200 and break the wall.
  EXPECT_EQ(HpOf(wall), 50) << "two colliders, one hit";

  // Both bombs are used up. Writing the inventory directly tells nobody, so the event is raised by
  // hand.
  player().PlayerInventory[ResType::BOMB] = 1;
  pool().PlayerDataChangedEvent.Raise();
  RunFrames();
  ASSERT_TRUE(explode());
  EXPECT_EQ(Stones(), 7);
  EXPECT_TRUE(Stored().CurrentLevelData().IsDestroyed({0, 0, 1}));
  EXPECT_TRUE(WalkTo({0, 0, 3}));
}

}  // namespace
