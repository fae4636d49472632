#include "playtest/hands.h"

#include "engine/ui/ui.h"

namespace Playtest {
namespace {

using Phase = PointerEvent::Phase;

constexpr int kThumb = 1, kFinger = 2;
/// Where the thumb goes down, and how far it moves, as shares of the screen.
constexpr Vec2 kThumbRest{0.5f, 0.2f};
constexpr float kThumbReach = 0.1f;

}  // namespace

bool Hands::Steer(Vec3 direction) {
  Input& input = App().input;
  const Vec2 screen = App().device.ScreenSize();
  const SceneObject* under = App().ui().HitAt(screen * kThumbRest);
  const Joystick* joystick = under ? under->Find<Joystick>() : nullptr;
  direction = Normalized({direction.x, 0, direction.z});

  // A joystick that the game has released ignores the thumb until it presses again.
  if (thumb && (!joystick || direction == kZero || joystick->Direction() == Vec2(0))) {
    input.AddPointerEvent({Phase::Up, kThumb, *thumb});
    thumb.reset();
  }
  if (!joystick || direction == kZero) return joystick;
  if (!thumb) input.AddPointerEvent({Phase::Down, kThumb, thumb.emplace(screen * kThumbRest)});
  input.AddPointerEvent(
      {Phase::Move, kThumb, *thumb + Vec2(direction.x, direction.z) * screen.x * kThumbReach});
  return true;
}

bool Hands::Tap(const Button& button) {
  const Vec2 pixel = button.object().position();
  if (App().ui().HitAt(pixel) != &button.object()) return false;
  TapAt(pixel);
  return true;
}

void Hands::TapAt(Vec2 pixel) {
  App().input.AddPointerEvent({Phase::Down, kFinger, pixel});
  App().input.AddPointerEvent({Phase::Up, kFinger, pixel});
}

}  // namespace Playtest
