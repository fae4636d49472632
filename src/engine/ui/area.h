#pragma once

#include "engine/core/math.h"

namespace Engine {

/// An upright rectangle, with y up.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
  bool operator==(const Area&) const = default;
};

}  // namespace Engine
