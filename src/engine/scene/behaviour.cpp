/*
 * Works out which lifecycle callbacks a behaviour is due and makes them. SetEnabled() and Finish()
 * set a flag and leave it to Refresh() to compare what should run with what does, so an extra call
 * does nothing.
 */
#include "engine/scene/behaviour.h"

#include "engine/application.h"
#include "engine/scene/tween.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Behaviour::Remove() { App().scene.doomedBehaviours.emplace_back(this); }

RoutineHandle Behaviour::Start(Routine routine) {
  return App().scene.routines.Start(*this, std::move(routine));
}

void Behaviour::CallLater(std::string method, float seconds) {
  Tween::After(seconds, [this, method = std::move(method)] {
    Guarded([&] {
      if (!CallByName(*this, method)) throw std::invalid_argument("there is no method " + method);
    });
  }).Link(*this);
}

void Behaviour::Refresh() {
  if (!created && !finished && owner->IsShown()) {
    created = true;
    Guarded([this] { OnCreate(); });
  }
  const bool shouldRun = enabled && !finished && owner->IsShown();
  if (shouldRun == IsRunning()) return;
  // Counted before the callbacks, so that IsRunning() is already right in them. Going 1, 2, 3 also
  // makes a roster entry from 1 lapse; otherwise a restarted behaviour would be called twice.
  ++runCount;
  if (shouldRun) App().scene.Enlist(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Behaviour::Finish() {
  // Set before Refresh(), which then stops a running behaviour, so OnDisable() comes before
  // OnDestroy().
  if (std::exchange(finished, true)) return;
  Refresh();
  if (created) Guarded([this] { OnDestroy(); });
}

void Behaviour::ReportFailure(const std::exception& error) const {
  App().ReportFailure(fmt::format("{} ({})", owner->Path(), ClassName(typeid(*this))), error);
}

}  // namespace Engine
