#pragma once

#include "engine/core/random.h"
#include "playtest/hands.h"
#include "support/recording_device.h"

namespace Playtest {

/// Now and then takes the phone away and does anything at all with it, for a number of frames.
class Monkey {
 public:
  Monkey(uint64_t seed, int burstFrames, RecordingDevice& device)
      : random(seed), burstFrames(burstFrames), device(device) {}

  /// The length of the next frame, if the monkey has had its way with it.
  std::optional<float> Act();

 private:
  bool OneIn(int frames) { return random.Int(0, frames) == 0; }
  void TapSomething();
  void HandBack();

  RandomStream random;
  int burstFrames;
  RecordingDevice& device;
  int framesLeft = 0;
  glm::ivec2 usualScreen{0};
  Hands hands;
  Vec3 direction = kZero;
  bool hasFocus = true;
};

}  // namespace Playtest
