#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

#include "engine/physics/bullet_math.h"

namespace Engine {
namespace {

/// In units. A shallower overlap is left alone, so that rounding never nudges a body at rest.
constexpr float kTolerance = 0.0005f;

/// The shortest line from the core of `b` to that of `a`; none if they meet.
std::optional<Vec3> GapBetweenCores(const Volume& a, const Volume& b) {
  btBoxShape coreA(ToBullet(kOne)), coreB(ToBullet(kOne));
  coreA.setImplicitShapeDimensions(ToBullet(a.halfCore));
  coreB.setImplicitShapeDimensions(ToBullet(b.halfCore));
  // Counted from `a`, so that it is as exact at the far end of a level as at its origin.
  const btTransform poseA(ToBullet(a.rotation)), poseB(ToBullet(b.rotation), ToBullet(b.center - a.center));
  btGjkEpaSolver2::sResults nearest;
  if (!btGjkEpaSolver2::Distance(&coreA, poseA, &coreB, poseB, -poseB.getOrigin(), nearest)) return {};
  return FromBullet(nearest.witnesses[0] - nearest.witnesses[1]);
}

}  // namespace

Volume Volume::Capsule(Vec3 center, float radius, float height) {
  return {center, kNoRotation, kUp * std::max(height / 2 - radius, 0.0f), radius};
}

Bounds Volume::BoundingBox(float margin) const {
  const Vec3 core = rotation == kNoRotation
                        ? halfCore
                        : Bounds{-halfCore, halfCore}.Transformed(glm::mat4_cast(rotation)).max;
  const Vec3 reach = core + (radius + margin);
  return {center - reach, center + reach};
}

bool Touch(const Volume& a, const Volume& b, float margin) {
  const std::optional<Vec3> gap = GapBetweenCores(a, b);
  return !gap || glm::length(*gap) <= a.radius + b.radius + margin;
}

std::optional<Vec3> WayOut(const Volume& a, const Volume& b, bool planar) {
  std::optional<Vec3> gap = GapBetweenCores(a, b);
  if (!gap) return {};
  float clearance = a.radius + b.radius;
  if (glm::length(*gap) > clearance - kTolerance) return kZero;
  if (planar) {
    clearance = std::sqrt(clearance * clearance - gap->y * gap->y);
    gap->y = 0;
  }
  const float distance = glm::length(*gap);
  // Straight above or below, as on a floor, no level move is a way out.
  if (planar && distance < kTolerance) return kZero;
  return Normalized(*gap) * (clearance - distance);
}

std::optional<float> DistanceAlongRay(const Volume& volume, Vec3 origin, Vec3 direction, float maxDistance) {
  // The volume is convex, so the ray can always go on to the plane that touches it at its nearest point.
  for (float travelled = 0; travelled <= maxDistance;) {
    const Vec3 gap =
        GapBetweenCores(Volume::Sphere(origin + direction * travelled, 0), volume).value_or(kZero);
    const float distance = glm::length(gap) - volume.radius;
    if (distance < kTolerance) return travelled > 0 ? std::optional(travelled) : std::nullopt;
    const float approach = -glm::dot(Normalized(gap), direction);
    if (approach <= 0) break;
    travelled += distance / approach;
  }
  return {};
}

}  // namespace Engine
