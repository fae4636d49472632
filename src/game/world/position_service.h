#pragma once

#include "game/world/pools.h"

namespace Source::Scripts::inline Service {

/// Finds the level's first building of a type, built or not.
class PositionService {
 public:
  PositionService(Ecs::World& world, Pools& pool) : pool(pool), filterBuilding(world.Filter<Building>()) {}

  /// kNoEntity when there is none.
  Entity FindBuildingEntByType(BuildingType type) const {
    for (Entity building : filterBuilding) {
      if (pool.Building.Get(building).Type == type) return building;
    }
    return kNoEntity;
  }

  Ref<SceneObject> FindBuildingPosByType(BuildingType type) const {
    const Entity building = FindBuildingEntByType(type);
    return building == kNoEntity ? nullptr : &pool.ObjectOf(building);
  }

 private:
  Pools& pool;
  Ecs::Filter filterBuilding;
};

}  // namespace Source::Scripts::inline Service
