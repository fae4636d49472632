#pragma once

#include "game/data/player_data.h"

namespace Playtest {

/// Throws, naming it, if anything that a player had earned in `before` is missing from `after`.
void CheckNothingLost(const PlayerData& before, const PlayerData& after);

}  // namespace Playtest
