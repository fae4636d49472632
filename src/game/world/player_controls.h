#pragma once

#include "engine/ui/joystick.h"
#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// Stops the player where they stand, for a shop, a spell or a show.
inline void TakeControls(Joystick& joystick) {
  joystick.Release();
  joystick.object().SetActive(false);
}

inline void ReturnControls(Joystick& joystick) { joystick.object().SetActive(true); }

}  // namespace Source::Scripts::inline View
