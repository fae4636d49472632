#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// A solid shape, or a trigger volume, on its object's layer. It belongs to the nearest RigidBody on its
/// object or above; without one it stands still, unless its object is moved.
///
/// Contacts reach the behaviours of both colliders' objects after a physics step, in a stable order. A
/// trigger reports colliders and other triggers, but none of its own body. A collider that stops running
/// drops its contacts without an exit notice, and enters them afresh when it returns. One that starts during
/// a frame reports nothing until the next update has run, which is when the game subscribes to it.
class Collider final : public Behaviour {
 public:
  enum class Shape { Box, Sphere, Capsule };

  Shape shape = Shape::Box;
  Vec3 center = kZero;
  /// Of a box.
  Vec3 size = kOne;
  float radius = 0.5f;
  /// Of an upright capsule, from tip to tip.
  float height = 2;
  bool trigger = false;

  void Describe(Members& members) override;
};

}  // namespace Engine
