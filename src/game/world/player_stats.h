#pragma once

#include "game/data/game_config.h"
#include "game/world/pools.h"

namespace Source::Scripts::inline System {

/// Sets the stored level of an upgrade, and the stat that goes with it. New health comes with a full heal.
void SetUpLevel(Pools& pool, const GameConfig& config, Entity player, UpType type, int level);

}  // namespace Source::Scripts::inline System
