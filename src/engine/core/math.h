#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x east, y up, z north (forward). Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min = kZero;
  Vec3 max = kZero;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  /// The smallest axis-aligned box around this one after `transform`.
  Bounds Transformed(const Mat4& transform) const;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }

/// `v` at length 1, or zero when it is too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : kZero;
}

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of Euler(), with each angle from -180 to 180.
Vec3 EulerAngles(Quat rotation);
/// The rotation whose z axis is `forward` and whose y axis is as near to `up` as it can be.
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// By the shorter way, with `t` clamped to 0..1.
inline Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
