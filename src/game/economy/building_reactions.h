#pragma once

#include "game/framework/game_system.h"
#include "game/world/building_views.h"

namespace Source::Scripts::inline System::inline Buildings {

/// Makes the world agree with a building's level: quietly for all that are built when the level loads, and
/// with effects at each purchase. Helpers are not saved, so this is also where they come from at every load.
class BuyBuildingReactionSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void React(Entity ent, bool playEffect);
  void SecureStones(const Pillar& pillar);
  void StaffHouse(Entity house);
  void SpawnHelper(Entity ent, Vec3 spawnPos);
  void InitFoundCharBuildings();
  /// Puts the groups of the built owners up for sale, and the first owner that is not built.
  void CheckDecorSeq();

  BuildingView& ViewOf(Entity building) const { return *pool().BuildingView.Get(building).Value; }
  int LevelOf(Entity building) const { return pool().Level.Get(building).Value; }

  Ecs::Filter filterBuilding, filterFoundCharBuilding, filterBought;
};

/// Celebrates a lost character that the player has reached, opens its building and shows where that is.
class FoundCharSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  Routine FindCor(Entity ent);

  Ecs::Filter filter;
  RoutineHandle cor;
};

}  // namespace Source::Scripts::inline System::inline Buildings
