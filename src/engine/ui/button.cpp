/*
 * Moves a press depth between 0 and 1 a little each frame, from the finger state that Ui sets, and
 * turns it into the scale the button is drawn at.
 */
#include "engine/ui/button.h"

#include "engine/application.h"

namespace Engine {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressTime = 0.04f;
constexpr float kReleaseTime = 0.12f;

}  // namespace

float Button::DrawnScale() const { return glm::mix(1.0f, kPressedScale, depth); }

void Button::OnFrame() {
  const bool pressed = finger && fingerIsInside && interactable;
  depth = Clamp01(depth + App().time.unscaledDelta / (pressed ? kPressTime : -kReleaseTime));
}

void Button::OnDisable() {
  finger.reset();
  depth = 0;
}

}  // namespace Engine
