/*
 * Walks the player onto the pads of buildings and checks what is paid, cast, produced and handed
 * over there. The fixture's building stands north of the start, Visit keeps the player on its pad
 * while stock counts are watched, and the label, building level and inventories show how far
 * things got. Many tests then kill the game or the player partway, because nothing half done may
 * be lost, doubled or left running. What the save should hold has to be set before StartLevel.
 */
#include "economy_test.h"
#include "engine/physics/collider.h"
#include "game/services/iron_source_loader.h"

namespace {

using ConstructionTest = EconomyTest;

// The entry with a count of 0 must not hold up the building once the other two are paid.
constexpr std::string_view kTwoPartPrice = R"("BuildingView": {"BuildingType": "BRIDGE",
    "Costs": [{"Count": 10, "Type": "STONE"}, {"Count": 5, "Type": "IRON_ORE"}, {"Count": 0, "Type": "GOLD"}]},
    "ObstacleOwnerView": {"Obstacles": ["Solid"]})";

TEST_F(ConstructionTest, APriceIsPaidInPartAndTheRestAfterAKill) {
  save.PlayerInventory[STONE] = 10;  // runs out just as its entry is settled
  save.PlayerInventory[IRON_ORE] = 3;
  StartLevel(Plot("building", kTwoPartPrice));
  // 10 stones and 3 of 5 iron ore go in, so 2 are still owed, and the restart must keep that sum.
  Visit(3);
  EXPECT_EQ(TextAt("Plot/Price/Number"), "2");

  RestartAfterKill();
  EXPECT_EQ(Held(STONE) + Held(IRON_ORE), 0);
  EXPECT_EQ(TextAt("Plot/Price/Number"), "2");
  EXPECT_EQ(LevelOf("Plot"), 0);
  Held(IRON_ORE) = 30;
  Visit(2);
  EXPECT_TRUE(At("Plot/Visual").IsShown());
  EXPECT_FALSE(pool().ResGiverTick.Has(kPlayer));

  RestartAfterKill();
  // The remaining 2 come out of 30.
  EXPECT_EQ(Held(IRON_ORE), 28);
  EXPECT_EQ(LevelOf("Plot"), 1);
  EXPECT_TRUE(WalkTo(kPlot));
}

TEST_F(ConstructionTest, BatchesGrowAndStopWhenThePlayerStepsOff) {
  save.PlayerInventory[STONE] = 1000;
  StartLevel(Plot("building", R"("BuildingView": {"Costs": [{"Count": 1000}]})"));
  PlacePlayer(kPad);
  // try_emplace keeps the first time for each batch size. The map is sorted by size, and
  // ElementsAre also fails if a size other than 1, 5 or 10 turns up.
  std::map<int, float> firstSeen;
  for (float time = 0; time < 2.5f; time += frameTime) {
    const int before = Held(STONE);
    RunFrames();
    if (Held(STONE) != before) firstSeen.try_emplace(before - Held(STONE), time);
  }
  using testing::FloatNear, testing::Pair;
  EXPECT_THAT(firstSeen, ElementsAre(Pair(1, FloatNear(0.15f, 0.1f)), Pair(5, FloatNear(1.1f, 0.1f)),
                                     Pair(10, FloatNear(2.1f, 0.1f))));

  Leave();
  const int left = Held(STONE);
  Run(1);
  EXPECT_GT(left, 0);
  EXPECT_EQ(Held(STONE), left);
  // Stock and price both began at 1000 and fall together, so what is held equals what is owed.
  EXPECT_EQ(TextAt("Plot/Price/Number"), std::to_string(left));
}

TEST_F(ConstructionTest, DecorComesUpForSaleGroupByGroup) {
  StartLevel(Plot("building", R"("BuildingView": {"BuildingType": "DECOR", "Costs": [{"Count": 1}]},
                                 "GameObjectsOwnerView": {"GameObjects": ["Next"]})") +
             R"(, {"template": "templates/buildings/building", "name": "Next", "position": [6, 0, 0],
                   "GameObjectsOwnerView": {"GameObjects": ["Last"]}},
                  {"template": "templates/buildings/building", "name": "Last", "position": [12, 0, 0]})");
  const auto onSale = [&] {
    return std::array{At("Plot/Zone").IsShown(), At("Next/Zone").IsShown(), At("Last/Zone").IsShown()};
  };
  EXPECT_THAT(onSale(), ElementsAre(true, false, false));
  Held(STONE) = 1;
  Visit(1);
  EXPECT_THAT(onSale(), ElementsAre(false, true, false));
  Restart();
  EXPECT_THAT(onSale(), ElementsAre(false, true, false));
}

TEST_F(ConstructionTest, AStoneThatIsBrokenWhenItsPillarGoesUpIsGoneForGood) {
  save.PlayerInventory[STONE] = 1;
  StartLevel(R"({"template": "templates/deposit", "name": "Loose", "position": [4, 0, 4]},)" +
             Plot("building", R"("BuildingView": {"BuildingType": "PILLAR", "Costs": [{"Count": 1}]},
                                 "PillarView": {"Stones": ["Loose"]})"));
  // Marked dead by hand, so the stone is already broken when the pillar is paid for. A pillar's
  // stones otherwise come back, but this one must not return when the game restarts.
  pool().Dead.Add(EntityAt("Loose"));
  PlacePlayer(kPad);
  Run(3);
  EXPECT_EQ(LevelOf("Plot"), 1);
  EXPECT_FALSE(At("Loose").IsShown());
  RestartAfterKill();
  EXPECT_ANY_THROW(At("Loose"));
}

TEST_F(ConstructionTest, AFoundCharacterOpensItsBuildingOnce) {
  const std::string level =
      Plot("shop", R"("BuildingView": {"BuildingType": "MAGE_TOWER", "Costs": [{"Count": 1}]},
                      "FoundCharBuildingView": {"character": "Keeper"}, "children": [{"name": "Keeper"}])") +
      R"(, {"template": "templates/lost_character", "name": "Lost", "position": [4, 0, 0],
            "overrides": {"Model": {"template": "models/characters/mage"}}})";
  // One kill falls inside the celebration and one after it. StartLevel begins from `save` again,
  // so the second round knows nothing of the first one's find.
  for (const float playedOn : {0.5f, 2.0f}) {
    SCOPED_TRACE(fmt::format("killed {} s after the touch", playedOn));
    StartLevel(level);
    EXPECT_FALSE(At("Plot/Zone").IsShown() || At("Keeper").IsShown());
    ASSERT_TRUE(WalkTo({3.2f, 0, 0}));
    EXPECT_TRUE(pool().InvincibleTag.Has(kPlayer));
    // The touch already counted as a find; a second event must not add the tower to the save
    // twice.
    pool().FoundCharEvent.Raise({EntityAt("Lost")});
    Run(playedOn);
    const bool celebrating = playedOn < 1.5f;
    EXPECT_EQ(pool().InvincibleTag.Has(kPlayer), celebrating);
    EXPECT_EQ(app->time.scale, celebrating ? 1 : 0);

    RestartAfterKill();
    RunFrames(2);
    EXPECT_TRUE(At("Plot/Zone").IsShown() && At("Keeper").IsShown());
    EXPECT_ANY_THROW(At("Lost"));
    EXPECT_THAT(player().CurrentLevelData().FoundCharBuildingTypes, ElementsAre(BuildingType::MAGE_TOWER));
  }
}

class SpellTest : public EconomyTest {
 protected:
  // The wall's pad has to lie under kPad, where Visit goes, hence 4.7 in place of kPlot. Staff
  // index 1 meets the required level 2.
  void StartAtWall() {
    StartLevel(R"({"template": "templates/buildings/magic_wall", "name": "Plot", "position": [0, 0, 4.7],
                   "LevelRequiredView": {"LevelRequired": 2}})");
  }
};

TEST_F(SpellTest, AWallFallsOnlyToAStaffOfItsLevel) {
  StartAtWall();
  Visit(0.8f);
  EXPECT_FALSE(HasControls());
  EXPECT_TRUE(At("Staff1").IsShown());
  Run(1);
  EXPECT_TRUE(HasControls());
  EXPECT_EQ(LevelOf("Plot"), 0);
  EXPECT_TRUE(At("Plot/LevelText").IsShown());

  Leave();
  player().Ups[UpType::STAFF] = 1;
  Visit(2);
  EXPECT_THAT(Stored().CurrentLevelData().BuildingLevels, ElementsAre(testing::Pair(testing::_, 1)));
  EXPECT_TRUE(WalkTo({0, 0, 7}));
}

TEST_F(SpellTest, DyingEndsAHoldOrACastWithNothingLeftBehind) {
  save.Ups[UpType::STAFF] = 1;
  // At 0.1 s the player dies while the pad is still filling, at 0.8 s in the middle of the cast.
  // The assertion below makes sure that one of the two is going on.
  for (const float stay : {0.1f, 0.8f}) {
    StartAtWall();
    Visit(stay);
    ASSERT_TRUE(PadFill() > 0 || !HasControls());
    KillPlayer();
    EXPECT_EQ(PadFill(), 0);
    // Long enough for a cast that survived the death to finish and raise the level.
    Run(3);
    EXPECT_EQ(LevelOf("Plot"), 0);
    EXPECT_TRUE(WalkTo({2, 0, 0}));
  }
}

TEST_F(SpellTest, ABridgeIsCastAtForAsLongAsItsPaymentRuns) {
  save.PlayerInventory[CRYSTAL] = 100;
  StartLevel(Plot("building", R"("BuildingView": {"BuildingType": "MAGIC_BRIDGE",
                                                  "Costs": [{"Count": 150, "Type": "CRYSTAL"}]})"));
  Visit(2);
  EXPECT_FALSE(HasControls()) << "one period is over, but there is more to give";
  ASSERT_TRUE(RunUntil(HasControls, 3));
  EXPECT_EQ(Held(CRYSTAL), 0);
  EXPECT_EQ(LevelOf("Plot"), 0);

  Leave();
  // 100 of 150 are paid, so 50 are still owed and 60 leave 10.
  Held(CRYSTAL) = 60;
  Visit(0.1f);
  pool().ResGiverTick.Add(kPlayer,
                          {EntityAt("Plot"), ResActionType::BUY, STONE, 0, 100, 0});  // to be replaced
  Run(4);
  EXPECT_TRUE(HasControls());
  EXPECT_EQ(Held(CRYSTAL), 10);
  EXPECT_EQ(LevelOf("Plot"), 1);
}

class ProductionTest : public EconomyTest {
 protected:
  ProductionTest() { SaveAsBuilt(); }

  // The ore pays 6 and the storage holds 10, so two ores come to 12 and filling has to stop at the
  // limit.
  static std::string House() {
    return R"({"template": "templates/deposit", "name": "Ore", "position": [4, 0, 1.4], "HpView": {"Value": 24},
               "LootableView": {"resType": "IRON_ORE", "Count": 6},
               "RespawnableView": {"CanRespawn": true, "RespawnTime": 1}},)" +
           Plot("helper_house",
                R"("StorageView": {"MaxCount": 10}, "HelperHouseView": {"TargetOres": ["Ore"]})");
  }
  static int HelperCount() { return game().World->Filter<Helper>().Count(); }
};

TEST_F(ProductionTest, HelpersFillAStorageAndThePlayerEmptiesIt) {
  StartLevel(House());
  EXPECT_EQ(TextAt("Stock/Number"), "0/10");
  ASSERT_TRUE(RunUntil([&] { return TextAt("Stock/Number") == "10/10"; }, 60));
  Run(20);
  EXPECT_EQ(Stocked(IRON_ORE), 10);

  // Working helpers would refill the storage while the player empties it.
  for (Entity helper : game().World->Filter<Helper>()) pool().ObjectOf(helper).SetActive(false);
  Run(2);
  Visit(2);
  EXPECT_EQ(TextAt("Stock/Number"), "0/10");
  EXPECT_EQ(Stored().PlayerInventory[IRON_ORE], 10);
}

TEST_F(ProductionTest, TakingAsksForAnAdAndEndsWithThePlayersDeath) {
  StartLevel(House());
  Stocked(IRON_ORE) = 10;
  Visit(0.2f);
  KillPlayer();
  const int taken = Held(IRON_ORE);
  Run(3);
  // Death has to interrupt the transfer, or the check that nothing more arrives would prove
  // nothing.
  EXPECT_THAT(taken, testing::AllOf(testing::Gt(0), testing::Lt(10)));
  EXPECT_EQ(Held(IRON_ORE), taken);

  app->time.now = IronSourceLoader::instance()->nextInterTime();
  PlacePlayer(kPad);
  EXPECT_TRUE(RunUntil([&] { return app->time.paused; }, 1));
}

TEST_F(ProductionTest, AHouseHasTheHelpersOfItsLevelAndOfItsBunks) {
  // A level this high must still yield a number of helpers rather than run off the list of counts
  // per level.
  SaveAsBuilt(kPlot, 99);
  save.PlayerInventory[STONE] = 1;
  StartLevel(House() + R"(, {"template": "templates/buildings/building", "position": [-5, 0, 2.6],
      "BuildingView": {"BuildingType": "ADDITIONAL_HELPER", "Costs": [{"Count": 1}]},
      "AdditionalHelperBuildingView": {"BaseView": "Plot"}})");
  EXPECT_EQ(HelperCount(), 2);
  // For this template the pad lies 2.6 south of the building, here at z 0.
  ASSERT_TRUE(WalkTo({-5, 0, 0}));
  Run(1);
  EXPECT_EQ(HelperCount(), 3);
  RestartAfterKill();
  EXPECT_EQ(HelperCount(), 3);
}

TEST_F(ProductionTest, AConverterPaysOnlyForWholeRecipes) {
  // `given` is split into whole recipes of `in`: 7 by threes makes 2 and leaves 1, while 2 makes
  // none. The rest is back with the player after the restart.
  struct Case {
    int in;
    float time;
    int given, made, left;
  };
  // In the last, a batch is used up before its model lands.
  for (const auto [in, time, given, made, left] :
       {Case{1, 0.5f, 5, 5, 0}, Case{3, 0.5f, 7, 2, 1}, Case{3, 0.5f, 2, 0, 2}, Case{1, 0.1f, 4, 4, 0}}) {
    SCOPED_TRACE(fmt::format("{} given, {} a period of {} s", given, in, time));
    save.PlayerInventory[STONE] = given;
    StartLevel(Plot("converter",
                    fmt::format(R"("ConverterView": {{"In": {{"Count": {}}}, "Time": {}}})", in, time)));
    Visit(5);
    EXPECT_EQ(Stocked(STONE), left);
    EXPECT_FALSE(At("ProgressBar").IsShown());
    RestartAfterKill();
    EXPECT_EQ(Held(SMOOTH_STONE), made);
    EXPECT_EQ(Held(STONE), left);
  }
}

TEST_F(ProductionTest, AnExchangerPaysOnLandingAndAKillInFlightLosesNothing) {
  save.PlayerInventory[GOLD] = 10;
  StartLevel(Plot("building", R"("InventoryView": {},
      "ExchangerView": {"In": {"Count": 1, "Type": "GOLD"}, "Out": {"Count": 3, "Type": "CRYSTAL"}})"));
  PlacePlayer(kPad);
  // One coin has left the stored inventory but has not landed, so no crystals are paid yet. The
  // restart has to give it back.
  ASSERT_TRUE(RunUntil([&] { return Stored().PlayerInventory[GOLD] == 9; }));
  EXPECT_EQ(Held(CRYSTAL), 0);

  RestartAfterKill();
  EXPECT_EQ(Held(GOLD), 10);
  Visit(3);
  // 10 coins at 3 crystals each make 30.
  RestartAfterKill();
  EXPECT_EQ(Held(GOLD), 0);
  EXPECT_EQ(Held(CRYSTAL), 30);
}

}  // namespace
