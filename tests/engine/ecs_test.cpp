/*
 * Checks the entities, component pools and filters of a world through the ids and values they hand
 * out. Entities spawned in a fresh world get the ids 0, 1, 2 and so on, and later steps rely on
 * those numbers. Filters are read by walking them, since their order is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/ecs/world.h"

namespace {

using namespace Engine::Ecs;
using testing::ElementsAre;

struct Health {
  int Value;
};
struct Dead {};
struct Bag {
  // Gives a new collection instead of clearing the old one, which somebody may still hold.
  static void AutoReset(Bag& bag) { bag.Items = std::make_shared<int>(0); }
  std::shared_ptr<int> Items;
};

class EcsTest : public testing::Test {
 protected:
  static std::vector<Entity> MembersOf(Filter filter) {
    std::vector<Entity> members;
    for (Entity entity : filter) members.push_back(entity);
    return members;
  }

  void Spawn(int count) {
    for (int i = 0; i < count; ++i) health.Raise({10 + i});
  }

  World world;
  Pool<Health>& health = world.PoolOf<Health>();
  Pool<Dead>& dead = world.PoolOf<Dead>();
};

TEST_F(EcsTest, AnIdIsReusedButItsPackedHandleIsNot) {
  Spawn(3);
  const PackedEntity packed = world.Pack(1);
  EXPECT_EQ(packed.Unpack(), 1);
  world.DeleteEntity(0);
  health.Delete(1);  // its last component
  // Freed ids come back last freed first: 1, then 0, and only then the new 3.
  EXPECT_EQ(world.NewEntity(), 1);
  EXPECT_EQ(world.NewEntity(), 0);
  EXPECT_EQ(world.NewEntity(), 3);
  EXPECT_FALSE(packed.Unpack());

  auto other = std::make_unique<World>();
  const PackedEntity orphan = other->Pack(other->NewEntity());
  other.reset();
  EXPECT_FALSE(orphan.Unpack());
}

TEST_F(EcsTest, AnAbsentComponentReadsAsZeroAndRefusesWrites) {
  Spawn(1);
  for (const Entity entity : {-1, 1, 5000}) {
    EXPECT_EQ(health.Get(entity).Value, 0);
    EXPECT_THROW(health.Edit(entity), std::logic_error);
    EXPECT_THROW(health.Add(entity), std::logic_error);
  }
  EXPECT_THROW(health.Add(0), std::logic_error);
}

TEST_F(EcsTest, AReferenceSurvivesAdditions) {
  Spawn(1);
  Health& first = health.Edit(0);
  Spawn(2000);
  EXPECT_EQ(&first, &health.Get(0));
}

TEST_F(EcsTest, AutoResetLeavesASharedCollectionAlone) {
  Spawn(1);
  Pool<Bag>& bags = world.PoolOf<Bag>();
  const auto kept = bags.Add(0).Items;
  *kept = 5;
  bags.Delete(0);
  EXPECT_EQ(*bags.Add(0).Items, 0);
  EXPECT_EQ(*kept, 5);
}

TEST_F(EcsTest, AFilterKeepsItsOrderAndHoldsStillDuringAWalk) {
  Spawn(4);
  const Filter living = world.Filter<Health>(Without<Dead>());
  EXPECT_THAT(MembersOf(living), ElementsAre(0, 1, 2, 3));

  std::vector<Entity> visited;
  for (Entity entity : living) {
    visited.push_back(entity);
    if (entity != 0) continue;
    dead.Add(1);
    Spawn(1);
    EXPECT_THAT(MembersOf(living), ElementsAre(0, 1, 2, 3));
  }
  EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3));
  // The changes held back during the walk take effect now: the last member, 3, fills the place of
  // 1, then 4 is appended.
  EXPECT_THAT(MembersOf(living), ElementsAre(0, 3, 2, 4));

  const auto failingWalk = [&] {
    // The second Add throws after entity 0 was marked. The filter must still be released, so that
    // 4 moves into the place of 0.
    for (Entity entity : living) dead.Add(entity), dead.Add(entity);
  };
  EXPECT_THROW(failingWalk(), std::logic_error);
  EXPECT_THAT(MembersOf(living), ElementsAre(4, 3, 2));
}

}  // namespace
