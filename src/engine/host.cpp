/*
 * Turns the keys and mouse motion gathered for a frame into axis values, and clears what lasts one
 * frame.
 */
#include "engine/host.h"

#include <stdexcept>

namespace Engine {

float Input::Axis(std::string_view name) const {
  constexpr float kMouseUnitsPerPixel = 0.1f;
  const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
  if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
  if (name == "Mouse X") return mouseMotion.x * kMouseUnitsPerPixel;
  throw std::invalid_argument("there is no input axis " + std::string(name));
}

// The held keys stay, since SetKey() notes a press or release only where they change.
void Input::EndFrame() {
  pointerEvents.clear();
  pressed.reset();
  released.reset();
  mouseMotion = Vec2(0);
}

}  // namespace Engine
