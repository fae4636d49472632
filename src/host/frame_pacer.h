#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Host {

/// Sleeps away what is left of each frame, for displays whose buffer swap does not wait.
class FramePacer {
 public:
  /// Waits until the next frame is due, and returns the seconds since the one before.
  float NextFrame(int framesPerSecond) {
    // A late frame is not made up for with early ones.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point before = std::exchange(start, Clock::now());
    return std::chrono::duration<float>(start - before).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start = Clock::now();
  Clock::time_point due = start;
};

}  // namespace Host
