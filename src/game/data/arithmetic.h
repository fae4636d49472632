#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Damage and loot are reckoned in 32 bits and single precision, whatever numbers the content holds.
namespace Source::Scripts::inline Data {

/// Wraps round on overflow.
inline int Product(int a, int b) { return static_cast<int>(int64_t{a} * b); }

/// Towards zero, and 0 for what no int can hold.
inline int Truncated(float value) {
  return std::abs(value) < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(value) : 0;
}

inline int PercentOf(int value, int percent) {
  return Truncated(static_cast<float>(Product(value, percent)) / 100);
}

}  // namespace Source::Scripts::inline Data
