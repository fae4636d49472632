#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace Playtest {

/// All that the automatic player can do: one thumb for the joystick and a finger for tapping.
class Hands {
 public:
  /// Zero lifts the thumb. False when the screen has no joystick to put it on.
  bool Steer(Vec3 direction);
  /// False when the button is hidden or covered.
  static bool Tap(const Button& button);
  static void TapAt(Vec2 pixel);

 private:
  std::optional<Vec2> thumb;
};

}  // namespace Playtest
