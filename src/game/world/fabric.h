#pragma once

#include "game/data/game_config.h"
#include "game/data/game_data.h"
#include "game/data/player_data.h"
#include "game/world/pools.h"

namespace Source::Scripts::inline View {
class PillarView;
class RespawnableView;
}  // namespace Source::Scripts::inline View

namespace Source::Scripts::inline System {

/// Turns a scene object into an entity: each view on it becomes a component, with whatever the saved game
/// holds for it. Stocks and prices are then shared with the saved game, so that saving needs no copying.
class Fabric {
 public:
  Fabric(Ecs::World& world, PlayerData& playerData, GameData& gameData, const GameConfig& config, Pools& pool)
      : world(world), playerData(playerData), gameData(gameData), config(config), pool(pool) {}

  /// The object's entity, old or new. An object whose destruction is saved is destroyed, and gives kNoEntity.
  Entity InitView(BaseView& baseView);
  bool IsNonRespDestroyed(const RespawnableView& respawnableView) const;

 private:
  void AddStats(Entity entity, const SceneObject& object);
  void AddUps(Entity entity);
  void AddLife(Entity entity, const SceneObject& object);
  void AddBuilding(Entity entity, BuildingView& view);
  void AddBuildingRoles(Entity entity, const SceneObject& object);
  void AddPillar(Entity entity, const PillarView& view);
  void AddInventory(Entity entity, Vec3 key);
  void AddViews(Entity entity, const SceneObject& object);

  Ecs::World& world;
  PlayerData& playerData;
  GameData& gameData;
  const GameConfig& config;
  Pools& pool;
};

}  // namespace Source::Scripts::inline System
