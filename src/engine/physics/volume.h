#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine {

/// The room that a collider takes up in the world: everything within `radius` of a box, its core. The core of
/// a sphere is a point, and that of a capsule a line.
struct Volume {
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Vec3 halfCore = kZero;
  float radius = 0;

  static Volume Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
  /// Upright; `height` is from tip to tip.
  static Volume Capsule(Vec3 center, float radius, float height);

  Volume Shifted(Vec3 offset) const { return {center + offset, rotation, halfCore, radius}; }
  Bounds BoundingBox(float margin = 0) const;
  bool operator==(const Volume&) const = default;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

inline Bounds Union(const Bounds& a, const Bounds& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Whether the two are at most `margin` apart.
bool Touch(const Volume& a, const Volume& b, float margin = 0);

/// The shortest move, level if `planar`, that takes `a` out of `b`: zero if it is out already, and none if
/// it is in so deep that their cores meet.
std::optional<Vec3> WayOut(const Volume& a, const Volume& b, bool planar);

/// How far a ray goes before it meets the volume. `direction` has length 1. A ray from inside meets nothing.
std::optional<float> DistanceAlongRay(const Volume& volume, Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace Engine
