#pragma once

#include <vector>

#include "engine/content/fields.h"

namespace Engine {

/// Straight lines through points written as [[x, y], ...] with x ascending; level beyond both ends.
class Curve {
 public:
  float operator()(float x) const {
    if (points.empty()) return 0;
    if (x <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = points[i - 1], to = points[i];
      if (x < to.x) return glm::mix(from.y, to.y, (x - from.x) / (to.x - from.x));
    }
    return points.back().y;
  }

  friend void Read(const Reader& reader, Curve& curve) { Read(reader, curve.points); }

 private:
  std::vector<Vec2> points;
};

}  // namespace Engine
