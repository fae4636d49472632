#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Behaviour;

/// What a routine awaits. It is looked at once a frame, from the next frame on.
struct Wait {
  float seconds = 0;
};

inline Wait NextFrame() { return {}; }
/// Of game time.
inline Wait Seconds(float seconds) { return {seconds}; }

/// A sequence in time, written as a coroutine and run by Behaviour::Start(). It outlives the call that made
/// it, so it takes its arguments by value, and a lambda that is one must capture nothing.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class RoutineRunner;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Names a started routine. It reads as none once that has ended or was stopped, or if it could not start.
class RoutineHandle {
 public:
  explicit operator bool() const;
  void Stop();

 private:
  friend class RoutineRunner;

  struct Run {
    Routine routine;
    Ref<Behaviour> owner;
    uint32_t ownerShowCount;
    uint64_t lastFrame = 0;
    bool stopped = false;

    bool IsLive() const;
  };

  std::weak_ptr<Run> run;
};

class RoutineRunner {
 public:
  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Update();
  /// Frees the routines that are over.
  void Sweep();

 private:
  static void Resume(RoutineHandle::Run& run);

  std::vector<std::shared_ptr<RoutineHandle::Run>> runs;
};

}  // namespace Engine
