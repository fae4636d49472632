#include "game/world/base_view.h"
#include "game/world/building_views.h"
#include "game/world/level_change.h"
#include "game/world/position_service.h"
#include "support/game_test.h"

namespace {

using LoadingTest = GameTest;

TEST_F(LoadingTest, ThePlayerIsEntityZeroAndSharesItsStateWithTheSave) {
  save.Ups[UpType::HP] = 1;
  save.Ups[UpType::MINE] = 2;
  save.PlayerInventory[ResType::GOLD] = 7;
  StartLevel();

  EXPECT_EQ(&pool().ObjectOf(0), &At("Player"));
  EXPECT_EQ(pool().Hp.Get(0).MaxHp, 200);
  EXPECT_EQ(pool().MineDamage.Get(0).Value, 30);
  EXPECT_TRUE(At("Pick3").IsShown());
  EXPECT_FALSE(At("Pick1").IsShown());
  EXPECT_EQ(FindAllInScene<SceneLevelView>(Hidden::Include).size(), 1);

  pool().Inventory.Edit(0).Value[ResType::GOLD] += 1;
  Restart();
  EXPECT_EQ(player().PlayerInventory[ResType::GOLD], 8);
}

}  // namespace
