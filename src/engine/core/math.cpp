/*
 * Converts between angles, quaternions and matrices, and transforms boxes. It relies on glm's
 * column order: m[i] is where axis i ends up.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Mat4& transform) const {
  const Vec3 center = transform * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach = kZero;
  // Summing absolute values finds the extent without visiting eight corners: a box of half size 1
  // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
  return {center - reach, center + reach};
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the value just past 1, for which asin() would give NaN.
  const float pitch = std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f));
  // Looking straight up or down, yaw and roll turn about one axis: all of the turn is given to yaw.
  if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` was zero or parallel to `forward`, so another axis stands in: for a z of straight up it
  // is -kForward, which makes x kRight.
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -kForward * z.y, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
