#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Appears under a finger that lands where nothing else takes it. The arrow keys and WASD deflect it too.
class Joystick final : public Behaviour {
 public:
  /// Up to length 1; zero while it is released or hidden.
  Vec2 Direction() const;
  /// As if the finger were lifted.
  void Release();

  void Describe(Members& members) override;
};

}  // namespace Engine
