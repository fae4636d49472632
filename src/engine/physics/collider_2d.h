#pragma once

#include <array>

#include "engine/physics/contacts.h"

namespace Engine {

/// A circle, or a slice of one, in its object's x/y plane. It blocks nothing, and only reports the others
/// that it overlaps as seen along the world's z axis. That is tested in every frame, after routines and
/// tweens, at any time scale. Two triggers do not report each other; otherwise the notices follow the rules
/// of Collider.
class Collider2D final : public ContactSource {
 public:
  Vec2 center{0, 0};
  float radius = 0.5f;
  /// Degrees of the slice, clockwise from the object's y axis.
  float arc = 360;

  void Describe(Members& members) override;
  void OnEnable() override;

 private:
  friend class Physics;

  void TraceOutline();
  bool Overlaps(const Collider2D& other) const;
  bool Contains(Vec2 point) const;

  /// A polygon in the world.
  std::array<Vec2, 18> outline;
  Vec2 least, most;
};

}  // namespace Engine
