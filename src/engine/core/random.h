#pragma once

#include <cstdint>

namespace Engine {

/// A stream of random numbers that is the same for one seed on every machine (SplitMix64).
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state(seed) {}

  /// From `min` to `max`, both included.
  float Float(float min, float max) {
    return min + (max - min) * (static_cast<float>(Next() >> 40) / 0xffffff);
  }
  /// From `min` up to, but not including, `end`; `min` when that range is empty.
  int Int(int min, int end) { return end > min ? min + static_cast<int>(Next() % (end - min)) : min; }

 private:
  uint64_t Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t state;
};

}  // namespace Engine
