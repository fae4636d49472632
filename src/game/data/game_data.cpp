/*
 * Creates both entity worlds along with the shared data, and takes them down in a fixed order.
 */
#include "game/data/game_data.h"

#include "game/services/analytics.h"
#include "game/world/fabric.h"
#include "game/world/pools.h"
#include "game/world/position_service.h"

namespace Tolvane {

GameData::GameData() : World(std::make_unique<Ecs::World>()), EventWorld(std::make_unique<Ecs::World>()) {}

// Defined here because the unique_ptrs need complete types, which the header only declares.
GameData::~GameData() = default;

void GameData::Event(const std::string& data) { AnalyticsSystem::instance().LogEvent(data); }

void GameData::DestroyWorlds() {
  // The services refer to the worlds, so they go first.
  PositionService.reset();
  Fabric.reset();
  Pools.reset();
  World.reset();
  EventWorld.reset();
}

}  // namespace Tolvane
