/*
 * Runs each helper as a small state machine in which the presence of Speed is the state. A helper
 * without it picks a destination, stores the target and gains Speed. One with it keeps turning
 * towards the target and loses Speed on arrival, which makes it choose again. The motion itself is
 * left to the systems that read Direction and Speed.
 */
#include "game/creatures/helper_routes.h"

#include <algorithm>

namespace Source::Scripts::inline System::inline Move {
namespace {

// The limit of 0.3 means a radius of about 0.55 units, and that of 1 a radius of 1.
bool HasArrived(HelperDestType destination, Vec3 way) {
  // Squared distances. The storage's is short, to bring the helper's feet into the zone.
  constexpr float kAtStorage = 0.3f, kElsewhere = 1;
  return LengthSquared(way) < (destination == HelperDestType::STORAGE ? kAtStorage : kElsewhere);
}

}  // namespace

void HelperMoveSystem::OnInit() {
  filterStandingHelpers = world().Filter<Helper>(Without<Speed>());
  filterMovingHelpers = world().Filter<Helper, Speed>();
}

void HelperMoveSystem::OnUpdate() {
  for (Entity helper : filterStandingHelpers) {
    Helper& route = pool().Helper.Edit(helper);
    route.CurrentDestType = NextDestination(helper);
    const Vec3 target = PlaceOf(pool().HelperHouse.Get(route.Building), route.CurrentDestType);
    // Already there, so it stays without Speed and decides afresh in the next update, for instance
    // while it fills up at the ore.
    if (HasArrived(route.CurrentDestType, target - pool().ObjectOf(helper).position())) continue;
    route.TargetPos = target;
    pool().Speed.Add(helper, {pool().MaxSpeed.Get(helper).Value});
  }
  for (Entity helper : filterMovingHelpers) {
    const Helper& route = pool().Helper.Get(helper);
    const Vec3 way = route.TargetPos - pool().ObjectOf(helper).position();
    pool().Dir.Edit(helper).Value = Normalized(way);
    if (HasArrived(route.CurrentDestType, way)) pool().Speed.Delete(helper);
  }
}

// CurrentDestType serves as memory. With room for 10, a helper holding 4 stays at the ore if it
// was mining, but stays at the storage if it was unloading, until it holds 0. A full house comes
// before both.
HelperDestType HelperMoveSystem::NextDestination(Entity helper) const {
  using enum HelperDestType;
  const Helper& route = pool().Helper.Get(helper);
  if (IsFull(route.Building)) return BASE;
  if (route.CurrentDestType == ORE && IsFull(helper)) return STORAGE;
  if (route.CurrentDestType == STORAGE && Held(helper) != 0) return STORAGE;
  return ORE;
}

Vec3 HelperMoveSystem::PlaceOf(const HelperHouse& house, HelperDestType destination) const {
  if (destination == HelperDestType::ORE) {
    const auto& ores = house.TargetOreEnts;
    // Searches from the back, so the last minable ore in the list wins. If there is none, the
    // house's own position for ORE is used.
    const auto last = std::find_if(ores.rbegin(), ores.rend(), [this](Entity ore) { return IsMinable(ore); });
    if (last != ores.rend()) return pool().ObjectOf(*last).position();
  }
  return house.Positions.at(destination)->position();
}

bool HelperMoveSystem::IsMinable(Entity ore) const {
  // The id of an ore that is gone for good may be free, or some creature's by now.
  return pool().Inter.Get(ore).Value == InteractibleType::RESOURCE && pool().ObjectOf(ore).IsActive();
}

int HelperMoveSystem::Held(Entity holder) const {
  return pool().Inventory.Get(holder).Value[pool().Storage.Get(holder).ResType];
}

}  // namespace Source::Scripts::inline System::inline Move
