/*
 * Resumes coroutines on behalf of the behaviours that started them. Start() runs the first step,
 * Update() counts down the waits and resumes what is due, and Sweep() frees what has ended.
 */
#include "engine/scene/routine.h"

#include "engine/application.h"

namespace Engine {

bool RoutineHandle::Run::IsLive() const {
  // A count and not a flag: an object hidden and shown again, 1 to 3, still ends the run.
  return !stopped && owner && owner->object().showCount == ownerShowCount;
}

RoutineHandle::operator bool() const {
  const auto live = run.lock();
  return live && live->IsLive();
}

void RoutineHandle::Stop() {
  if (const auto live = run.lock()) live->stopped = true;
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
  RoutineHandle handle;
  if (!owner.object().IsShown()) return handle;
  const auto run = std::make_shared<RoutineHandle::Run>(std::move(routine), owner, owner.object().showCount);
  runs.push_back(run);
  handle.run = run;
  Resume(*run);
  return handle;
}

void RoutineRunner::Update() {
  for (size_t i = 0; i < runs.size(); ++i) {
    RoutineHandle::Run& run = *runs[i];
    // Runs started during this loop are appended and reached by it; lastFrame keeps them from
    // taking a second step in the same frame.
    if (!run.IsLive() || run.lastFrame == App().time.frame) continue;
    float& secondsLeft = run.routine.frame.promise().wait.seconds;
    secondsLeft -= App().time.delta;
    if (secondsLeft <= 0) Resume(run);
  }
  Sweep();
}

void RoutineRunner::Sweep() {
  std::erase_if(runs, [](const auto& run) { return !run->IsLive(); });
}

void RoutineRunner::Resume(RoutineHandle::Run& run) {
  run.lastFrame = App().time.frame;
  // A coroutine that has thrown counts as done.
  run.owner->Guarded([&] { run.routine.frame.resume(); });
  run.stopped |= run.routine.frame.done();
}

}  // namespace Engine
