/*
 * Turns the drag of one finger, or the key axes while no finger holds it, into a direction. Grab
 * notes the finger and where it landed, Follow measures from there until that finger lifts, and
 * Release clears the finger and the direction.
 */
#include "engine/ui/joystick.h"

#include "engine/application.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

/// Of the radius. Any deflection walks at full speed, so a resting finger's tremble must not count.
constexpr float kDeadZone = 0.08f;

Vec2 Limited(Vec2 deflection) {
  const float length = glm::length(deflection);
  // Only lengths above 1 are shortened: (0.5, 0) stays as it is, while (3, 4) is divided by 5 and
  // becomes (0.6, 0.8).
  return length < kDeadZone ? Vec2(0) : deflection / std::max(length, 1.0f);
}

}  // namespace

void Joystick::Release() {
  finger.reset();
  direction = Vec2(0);
  Show();
}

void Joystick::Describe(Members& members) {
  members("base", base);
  members("knob", knob);
  members("radius", radius);
}

void Joystick::OnEnable() { App().ui().Add(*this); }

void Joystick::Grab(const PointerEvent& press) {
  if (finger) return;
  finger = press.pointer;
  origin = press.position;
  Follow(press);
}

void Joystick::Follow(const PointerEvent& event) {
  if (finger != event.pointer) return;
  if (event.phase == PointerEvent::Phase::Up) return Release();
  // Positions are in window pixels but the radius is in design pixels. At a scale of 0.5, a radius
  // of 120 is reached after 60 pixels.
  direction = Limited((event.position - origin) / (radius * Canvas::ScaleFor(App().device.ScreenSize())));
  Show();
}

void Joystick::FollowKeys(const Input& input) {
  if (!finger) direction = Limited({input.Axis("Horizontal"), input.Axis("Vertical")});
}

void Joystick::Show() {
  if (!base) return;
  base->SetActive(finger.has_value());
  base->SetPosition({origin, 0});
  knob->SetLocalPosition({direction * radius, 0});
}

}  // namespace Engine
