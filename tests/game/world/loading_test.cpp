/*
 * Starts the game on a save and a list of level objects, then compares the entity pools, the scene
 * tree and the stored save. Prior progress has to be put in `save` before StartLevel, while later
 * changes go through the pools or the player's data in the running game. Restart and
 * RestartAfterKill then begin again from what was stored, which shows what reached the save and
 * what was applied twice. The last tests leave a level through a portal, break a level object on
 * purpose, and reload many times over.
 */
#include <malloc.h>

#include "game/presentation/camera_switcher_view.h"
#include "game/world/base_view.h"
#include "game/world/building_views.h"
#include "game/world/fabric.h"
#include "game/world/level_change.h"
#include "game/world/position_service.h"
#include "support/game_test.h"

namespace {

using LoadingTest = GameTest;

TEST_F(LoadingTest, ThePlayerIsEntityZeroAndSharesItsStateWithTheSave) {
  // Upgrade levels count from zero and the picks from one, so MINE level 2 shows Pick3 and leaves
  // Pick1 hidden.
  save.Ups[UpType::HP] = 1;
  save.Ups[UpType::MINE] = 2;
  save.PlayerInventory[ResType::GOLD] = 7;
  StartLevel();

  EXPECT_EQ(&pool().ObjectOf(0), &At("Player"));
  EXPECT_EQ(pool().Hp.Get(0).MaxHp, 200);
  EXPECT_EQ(pool().MineDamage.Get(0).Value, 30);
  EXPECT_TRUE(At("Pick3").IsShown());
  EXPECT_FALSE(At("Pick1").IsShown());
  // The count includes hidden objects, so the other level must be gone from the scene and not just
  // switched off.
  EXPECT_EQ(FindAllInScene<SceneLevelView>(Hidden::Include).size(), 1);

  // The edit goes through the pool and is read back through the player's data after a restart,
  // without any copying in between: 7 + 1 gives 8.
  pool().Inventory.Edit(0).Value[ResType::GOLD] += 1;
  Restart();
  EXPECT_EQ(player().PlayerInventory[ResType::GOLD], 8);
}

// The log covers both runs, so the launch must already be stored as reported when the kill comes,
// or the second run would report it again.
TEST_F(LoadingTest, TheFirstLaunchIsReportedOnceEvenIfTheGameIsKilled) {
  StartLevel();
  RestartAfterKill();
  EXPECT_EQ(std::ranges::count(log, "GAME EVENT first_game_launch"), 1);
}

TEST_F(LoadingTest, BuildingsAndStocksComeBackFromTheSave) {
  constexpr Vec3 kShop{8, 0, 0}, kGrinder{-8, 0, 0}, kNew{0, 0, 8};
  LevelPlayerData& level = save.LevelPlayerDatas[0];
  // Saved buildings are found by position, so these keys must equal the positions in the objects
  // below. kNew is left out of the save on purpose.
  level.BuildingLevels = {{kShop, 0}, {kGrinder, 1}};
  level.BuildingCosts[kShop] = Price::Make({{2, ResType::WOOD}});
  level.ConverterInventories[kGrinder] = ResCounts::Make({{ResType::STONE, 5}});
  save.UpgraderInventories[BuildingType::SMITH] = ResCounts::Make({{ResType::HAMMER, 1}});
  StartLevel(R"(
    {"template": "templates/buildings/shop", "name": "Smith", "position": [8, 0, 0], "BuildingView": {"Costs": [{"Count": 9}]}},
    {"template": "templates/buildings/converter", "name": "Grinder", "position": [-8, 0, 0], "BuildingView": {"BuildingType": "GRINDER"}},
    {"template": "templates/buildings/building", "position": [0, 0, 8], "BuildingView": {"Costs": [{"Count": 7}]}})");

  // The saved price of 2 wins over the 9 written in the level.
  EXPECT_EQ(At<Text>("Smith/Price/Number").text, "2");
  EXPECT_TRUE(At("Smith/Site").IsShown() && At("Grinder/Visual").IsShown());
  EXPECT_FALSE(At("Grinder/Site").IsShown() || At("Grinder/Pop").IsShown());
  EXPECT_EQ(pool().Inventory.Get(EntityAt("Smith")).Value[ResType::HAMMER], 1);
  // A building that the save does not know works the other way round: its written price of 7 is
  // entered into the save under its position.
  EXPECT_THAT(*player().CurrentLevelData().BuildingCosts.at(kNew), ElementsAre(Cost{7, ResType::STONE}));
  EXPECT_EQ(game().PositionService->FindBuildingEntByType(BuildingType::SMITH), EntityAt("Smith"));
  EXPECT_FALSE(game().PositionService->FindBuildingPosByType(BuildingType::SAWMILL));
  // Initialising a view a second time hands back the entity it already has and makes no new one.
  EXPECT_EQ(game().Fabric->InitView(At<BaseView>("Smith")), EntityAt("Smith"));

  // The converter's stock goes back to the player once, however the game ends.
  EXPECT_EQ(player().PlayerInventory[ResType::STONE], 5);
  // The credit and the emptied converter must reach the store together. With the credit alone, the
  // next load would pay again and give 10; with the emptied converter alone, the five would be
  // lost.
  RestartAfterKill();
  Restart();
  EXPECT_EQ(player().PlayerInventory[ResType::STONE], 5);
}

TEST_F(LoadingTest, WhatWasDestroyedForGoodIsSkippedByAllThatReferToIt) {
  // Destroyed objects are known by their positions. All three deposits at x = 5, 6 and 7 are
  // listed, but Ore can respawn, so its entry must not remove it. The nameless deposit inside Gone
  // has no entry of its own.
  save.LevelPlayerDatas[0].DestroyedNonRespPositions = {{5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
  StartLevel(R"(
    {"template": "templates/buildings/helper_house", "position": [0, 0, 9], "HelperHouseView": {"TargetOres": ["Ore", "GoneOre"]}},
    {"template": "templates/deposit", "name": "Gone", "position": [5, 0, 0], "children": [{"template": "templates/deposit", "position": [0, 0, 1]}]},
    {"template": "templates/deposit", "name": "GoneOre", "position": [6, 0, 0]},
    {"template": "templates/deposit", "name": "Ore", "position": [7, 0, 0], "RespawnableView": {"CanRespawn": true}},
    {"template": "templates/deposit", "name": "Standing", "position": [8, 0, 0]},
    {"template": "templates/buildings/building", "name": "Pillar", "position": [0, 0, -9],
     "BuildingView": {"BuildingType": "PILLAR"}, "PillarView": {"Stones": ["Gone", "Standing"]}},
    {"template": "templates/creatures/orc", "position": [20, 0, 0], "RespawnClearPlaceConditionView": {"PlacesToClear": ["Gone", "Standing"]}})");

  EXPECT_THROW(At("Level0/Gone"), std::runtime_error);
  // The helper house keeps one place for each written target, so GoneOre leaves kNoEntity in
  // second place. The pillar and the respawn condition below drop the missing object instead, and
  // their lists get shorter.
  EXPECT_THAT(pool().HelperHouse.Get(EntityAt("HelperHouse")).TargetOreEnts,
              ElementsAre(EntityAt("Ore"), kNoEntity));
  EXPECT_THAT(pool().Pillar.Get(EntityAt("Pillar")).StonesToCover, ElementsAre(EntityAt("Standing")));
  EXPECT_EQ(pool().ActiveObjectOnDeath.Get(EntityAt("Standing")).Value, EntityAt("Pillar"));
  // The condition holds positions, not entities: (8, 0, 0) is where Standing is. With that place
  // still listed, the orc stays hidden.
  EXPECT_THAT(pool().RespCond.Get(EntityAt("Orc")).Places, ElementsAre(Vec3(8, 0, 0)));
  EXPECT_FALSE(At("Orc").IsShown());
}

TEST_F(LoadingTest, APortalReloadsIntoTheOtherLevelBehindTheLoadingScreen) {
  StartLevel(R"({"template": "templates/portal", "position": [0, 0, 3], "PortalView": {"ToSceneNumber": 1}})",
             R"("Level1/PlayerSP": {"position": [4, 0, 4]})");
  // This refers to the screen of the old scene. It turns null when that scene goes, which is what
  // ends the loop below.
  const Ref<LoadingUIScreen> screen = GetInScene<LoadingUIScreen>();
  player().PlayerInventory[ResType::WOOD] = 3;
  Steer({0, 1});
  ASSERT_TRUE(RunUntil([&] { return screen->Screen->IsShown(); }));
  Steer({});
  std::vector<float> progress;
  for (; screen; RunFrames()) {
    progress.push_back(screen->Screen->At("Progress").Get<Image>().fillAmount);
    pool().LoadSceneAsyncEvent.Raise();  // must not start the load over
    // Keeps the loop from running for ever if the old screen never goes.
    ASSERT_LT(progress.size(), 10);
  }

  // One value for each frame of the load. A load that started over would repeat a value or add
  // frames.
  EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1));
  // Looked up afresh, because the new scene has its own loading screen.
  EXPECT_FALSE(GetInScene<LoadingUIScreen>().Screen->IsShown());
  EXPECT_TRUE(At("Level1").IsShown());
  EXPECT_THAT(At("Player").position(), IsNear(Vec3(4, 0, 4), 0.01f));
  EXPECT_EQ(Stored().CurrentLevel, 1);
  EXPECT_EQ(player().PlayerInventory[ResType::WOOD], 3);
}

TEST_F(LoadingTest, ALevelObjectThatBreaksARuleEndsTheGameWhereverItIsMetAndNothingIsWrittenAfter) {
  // The building goes first: a save after the fault would hold its level.
  constexpr Vec3 kBuilding{0, 0, 8};
  constexpr std::string_view kFaulty = R"({"template": "templates/buildings/building", "position": [0, 0, 8]},
    {"name": "Bunk", "BaseView": {}, "AdditionalHelperBuildingView": {}})";
  const std::string opening = R"("Bootstrap": {"GameStateInstaller": {"useArray": false}},
    "States": {"children": [{"name": "Copy", "active": false}]},
    "StartCutsceneSystem": {"active": true, "StartCutsceneSystem": {"csLevel": "Copy"}})";
  const std::string portal =
      R"({"template": "templates/portal", "position": [0, 0, 3], "PortalView": {"ToSceneNumber": 1}})";
  const struct {
    std::string_view when;
    std::string objects, overrides;
    // The index of the level that holds the fault, used both for the path in the message and for
    // the place in the save.
    int level;
  } cases[] = {
      {"at the start", std::string(kFaulty), "", 0},
      {"after the opening of a new game", std::string(kFaulty), opening, 0},
      {"after a level change", portal, fmt::format(R"("Level1": {{"children": [{}]}})", kFaulty), 1}};
  // The same fault is met at three moments. The portal stands at z = 3, so the steering towards
  // positive z is what carries the player into it in the last case.
  for (const auto& [when, objects, overrides, level] : cases) {
    SCOPED_TRACE(when);
    // Starting, steering and running share one callable, since the error may come out of
    // StartLevel or only later, out of Run.
    const auto play = [&] {
      StartLevel(objects, overrides);
      Steer({0, 1});
      Run(10);
    };
    EXPECT_THAT(play,
                testing::ThrowsMessage<ContentError>(fmt::format(
                    "level object Miner/Level{}/Bunk: the BaseView is missing or was destroyed", level)));
    // The game is ended before the save is read, so that anything written on the way out would be
    // seen too.
    app.reset();
    EXPECT_FALSE(Stored().LevelPlayerDatas[level].BuildingLevels.contains(kBuilding));
  }
}

TEST_F(LoadingTest, FiftyReloadsInMidFlightLeaveNothingBehind) {
  StartLevel(
      R"({"template": "templates/deposit", "position": [0, 0, 1]}, {"template": "templates/creatures/orc", "position": [3, 0, 0]},
                {"template": "templates/buildings/shop", "position": [0, 0, 9], "BuildingView": {"Costs": [{"Count": 9}]}})");
  const auto reload = [&](int times) {
    for (int i = 0; i < times; ++i) {
      RunFrames(10);
      // A weak pointer, so the test itself does not keep the old game alive. It expires once the
      // last owner has let go.
      const std::weak_ptr<GameData> old = Bootstrap::Instance()->FirstItem<GameData>();
      // Puts a camera flight under way, so that the reload has to cut it short. The time scale
      // must be back at 1 afterwards.
      game().CameraSwitcherView->ShowTarget(At("Orc"), CameraSwitcherView::kFlightTime, true);
      pool().LoadSceneAsyncEvent.Raise();
      ASSERT_TRUE(RunUntil([&] { return old.expired(); }, 1));
      ASSERT_EQ(app->time.scale, 1);
      // The log lives outside the game and would otherwise count as growth in the heap.
      log.clear();
    }
  };
  const auto liveBehaviours = [] { return FindAllInScene<Behaviour>(Hidden::Include).size(); };

  // Five reloads come before the baseline, so that what is allocated once and kept is already in
  // both figures.
  reload(5);
  const size_t behaviours = liveBehaviours(), bytes = mallinfo2().uordblks;
  reload(50);
  EXPECT_EQ(liveBehaviours(), behaviours);
  // The allocator's own caches account for a few kilobytes either way.
  EXPECT_LE(mallinfo2().uordblks, bytes + 16'000);
  // The unsigned difference wraps if the heap has shrunk, and the cast turns it back into a small
  // negative number.
  RecordProperty("growth", static_cast<int>(mallinfo2().uordblks - bytes));
}

}  // namespace
