#pragma once

#include "game/data/player_data.h"

namespace Tolvane {

/// One pulse, unless the player has switched them off.
inline void HapticPulse(const PlayerData& player) {
  if (player.VibroOn) App().device.Pulse();
}

}  // namespace Tolvane
