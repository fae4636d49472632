#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace Tolvane::CollectionExtensions {

/// Draws `index` from `min` up to, but not including, `max`, where 0 stands for the list's end. Throws when
/// that leaves no entry.
template <class T>
const T& GetRandom(const std::vector<T>& list, int& index, int min, int max) {
  index = App().random.Int(min, max == 0 ? static_cast<int>(list.size()) : max);
  return list.at(index);
}

template <class T>
const T& GetRandom(const std::vector<T>& list, int min = 0, int max = 0) {
  int index = 0;
  return GetRandom(list, index, min, max);
}

/// Appends `item`. In a list that has `maxCount` entries already, the first makes room for it.
template <class T>
void Push(std::vector<T>& list, T item, size_t maxCount) {
  if (list.size() < maxCount) return list.push_back(std::move(item));
  T& last = list.at(maxCount - 1);
  std::shift_left(list.begin(), list.begin() + maxCount, 1);
  last = std::move(item);
}

}  // namespace Tolvane::CollectionExtensions

namespace Tolvane::GristelExtensions {

/// From x to y, both included.
inline float FromMinMax(Vec2 range) { return App().random.Float(range.x, range.y); }

/// `value`, or the scene's first of its class when that is missing.
template <class T>
Ref<T> FindOrUse(Ref<T> value) {
  return value ? value : FindInScene<T>();
}

template <class E>
std::string_view GetName(E value) {
  return EnumName(value);
}

template <class E>
std::vector<std::string_view> GetNames(const std::vector<E>& values) {
  std::vector<std::string_view> names;
  for (const E value : values) names.push_back(GetName(value));
  return names;
}

}  // namespace Tolvane::GristelExtensions

namespace Tolvane::inline Extensions::MathExtentions {

/// 0 at `min` and 1 at `max`; not clamped.
inline float GetPercentOfValueInRange(float value, float min, float max) {
  return (value - min) / (max - min);
}

inline Vec3 GetDirection(const SceneObject& from, const SceneObject& to) {
  return to.position() - from.position();
}

inline Vec3 GetDirectionIgnoreY(const SceneObject& from, const SceneObject& to) {
  return GetDirection(from, to) * Vec3(1, 0, 1);
}

inline Vec3 GetDirectionNormalized(const SceneObject& from, const SceneObject& to) {
  return Normalized(GetDirection(from, to));
}

inline Vec3 GetDirectionNormalizedIgnoreY(const SceneObject& from, const SceneObject& to) {
  return Normalized(GetDirectionIgnoreY(from, to));
}

}  // namespace Tolvane::inline Extensions::MathExtentions
