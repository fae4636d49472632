/*
 * Switches, shakes and flies the virtual cameras. Shakes and flights act on the PLAYER camera,
 * whichever is current, and each kind runs one routine or sequence at a time.
 */
#include "game/presentation/camera_switcher_view.h"

namespace Source::Scripts::inline View::inline Cam {

void CameraSwitcherView::OnCreate() { shake = PlayerCamera().object().FindInChildren<CameraNoise>(); }

void CameraSwitcherView::Switch(CameraPositionType type) {
  // Off before on, so that switching to the current camera leaves it active.
  cameras.at(currentType)->object().SetActive(false);
  cameras.at(type)->object().SetActive(true);
  currentType = type;
}

void CameraSwitcherView::Shake(float value, float time) {
  shakeTime += time;
  shake->amplitudeGain += value;
  if (!shakeRoutine) shakeRoutine = Start(CountShakeDown());
}

Routine CameraSwitcherView::CountShakeDown() {
  while (shakeTime > 0) {
    shakeTime -= App().time.delta;
    co_await NextFrame();
  }
  // The last frame usually overshoots below zero, which would shorten the next shake.
  shakeTime = 0;
  SetShake(0);
}

void CameraSwitcherView::ShowTarget(Ref<SceneObject> target, float dur, bool stopTime) {
  constexpr float kHoldTime = 1;
  VirtualCamera& camera = PlayerCamera();
  if (blocked || !target || !camera.lookAt) return;
  blocked = true;
  if (stopTime) App().time.scale = 0;

  const Vec3 way = target->position() - camera.lookAt->position();
  // Unscaled, so the flight goes on while the time scale is 0. Taking follow and lookAt away stops
  // the camera from tracking until it is back. With `dur` at 1.5 it takes 4 seconds.
  Tween::Sequence()
      .Append(Tween::MoveBy(camera.object(), way, dur).Eased(Ease::InOutSine))
      .AppendWait(kHoldTime)
      .Append(Tween::MoveBy(camera.object(), -way, dur).Eased(Ease::InOutSine))
      .Unscaled()
      .Link(*this)
      .OnComplete(
          [this, follow = std::exchange(camera.follow, {}), lookAt = std::exchange(camera.lookAt, {})] {
            PlayerCamera().follow = follow;
            PlayerCamera().lookAt = lookAt;
            App().time.scale = 1;
            blocked = false;
          });
}

void CameraSwitcherView::Describe(Members& members) { members("cameras", cameras); }

}  // namespace Source::Scripts::inline View::inline Cam
