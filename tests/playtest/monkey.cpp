/*
 * Interrupts normal play with bursts of random steering, taps, focus changes and screen sizes. Act
 * returns nothing outside a burst, and otherwise the length of the next frame. The last frame of a
 * burst ends in HandBack.
 */
#include "playtest/monkey.h"

namespace Playtest {

std::optional<float> Monkey::Act() {
  constexpr int kFramesBetweenBursts = 3000;
  if (framesLeft == 0) {
    if (burstFrames == 0 || !OneIn(kFramesBetweenBursts)) return {};
    framesLeft = burstFrames;
    usualScreen = device.screenSize;
  }

  if (OneIn(25)) direction = OneIn(5) ? kZero : Vec3(random.Float(-1, 1), 0, random.Float(-1, 1));
  hands.Steer(direction);
  if (OneIn(12)) TapSomething();
  if (OneIn(120)) App().SetFocus(hasFocus = !hasFocus);
  if (OneIn(120)) device.screenSize = {random.Int(200, 2600), random.Int(300, 3200)};
  if (--framesLeft == 0) HandBack();
  return OneIn(30) ? random.Float(0, 2) : random.Float(0.001f, 0.05f);
}

void Monkey::TapSomething() {
  const auto buttons = FindAllInScene<Button>();
  if (buttons.empty() || OneIn(4)) {
    Hands::TapAt(Vec2(device.screenSize) * Vec2{random.Float(0, 1), random.Float(0, 1)});
  } else {
    Hands::TapAt(buttons[random.Int(0, static_cast<int>(buttons.size()))]->object().position());
  }
}

void Monkey::HandBack() {
  // Lifts the thumb, restores the size saved when the burst began and returns lost focus, so that
  // normal play does not inherit them.
  hands.Steer(kZero);
  device.screenSize = usualScreen;
  if (!std::exchange(hasFocus, true)) App().SetFocus(true);
}

}  // namespace Playtest
