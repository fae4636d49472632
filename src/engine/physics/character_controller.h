#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Moves its object at once, as an upright capsule that slides along the scenery. It is no collider itself.
class CharacterController final : public Behaviour {
 public:
  Vec3 center = kUp;
  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;

  void Move(Vec3 offset);
  /// Whether the last Move() was held up from below.
  bool IsGrounded() const { return grounded; }

  void Describe(Members& members) override;

 private:
  bool grounded = false;
};

}  // namespace Engine
