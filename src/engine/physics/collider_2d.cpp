/*
 * Turns a circle or slice into an 18-point polygon in the world's x/y plane, and tests two such
 * polygons for overlap. Physics::Report2DOverlaps() calls TraceOutline() on each collider before
 * Overlaps() compares it with those already traced, so both outlines are fresh.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/application.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

bool IsLeftOf(Vec2 point, Vec2 from, Vec2 to) {
  return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

bool LinesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return IsLeftOf(a, c, d) != IsLeftOf(b, c, d) && IsLeftOf(c, a, b) != IsLeftOf(d, a, b);
}

}  // namespace

void Collider2D::Describe(Members& members) {
  members("center", center);
  members("radius", radius);
  members("arc", arc);
  members("trigger", trigger);
}

void Collider2D::OnEnable() {
  ContactSource::OnEnable();
  App().physics().colliders2D.Add(*this);
}

void Collider2D::TraceOutline() {
  const Mat4& toWorld = object().matrix();
  // One point is the center and 17 lie on the arc, so 360 degrees make 16 steps of 22.5.
  const float spacing = arc / static_cast<float>(outline.size() - 2);
  least = most = outline[0] = toWorld * Vec4(center, 0, 1);
  for (size_t i = 1; i < outline.size(); ++i) {
    const float angle = glm::radians(spacing * static_cast<float>(i - 1));
    outline[i] = toWorld * Vec4(center + Vec2(std::sin(angle), std::cos(angle)) * radius, 0, 1);
    least = glm::min(least, outline[i]);
    most = glm::max(most, outline[i]);
  }
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  if (glm::any(glm::lessThan(most, other.least)) || glm::any(glm::lessThan(other.most, least))) return false;
  // No edges cross when one outline lies wholly inside the other, so a point of each is tested
  // first.
  if (Contains(other.outline[0]) || other.Contains(outline[0])) return true;
  for (Vec2 a = outline.back(); const Vec2 b : outline) {
    for (Vec2 c = other.outline.back(); const Vec2 d : other.outline) {
      if (LinesCross(a, b, std::exchange(c, d), d)) return true;
    }
    a = b;
  }
  return false;
}

bool Collider2D::Contains(Vec2 point) const {
  bool inside = false;
  for (Vec2 from = outline.back(); const Vec2 to : outline) {
    const bool rises = to.y > point.y;
    // Each edge that passes the point's height on its right flips the answer; an odd count means
    // inside.
    if (rises != (from.y > point.y) && rises == IsLeftOf(point, from, to)) inside = !inside;
    from = to;
  }
  return inside;
}

}  // namespace Engine
