#pragma once

#include <map>

#include "engine/graphics/virtual_camera.h"
#include "game/data/enums.h"

namespace Source::Scripts::inline View::inline Cam {

/// Owns the game's virtual cameras: switches between them, and shakes and flies the player's.
class CameraSwitcherView final : public Behaviour {
 public:
  /// Seconds of each leg of the flights that show the player where to go.
  static constexpr float kFlightTime = 1.5f;

  void Switch(CameraPositionType type);
  /// Shakes add up, in strength and in time, and all end together.
  void Shake(float value, float time);
  void SetShake(float value) { shake->amplitudeGain = value; }
  /// Flies there in `dur` seconds of real time, waits a second and flies back. Ignored during another flight.
  void ShowTarget(Ref<SceneObject> target, float dur, bool stopTime);

  void Describe(Members& members) override;
  void OnCreate() override;

 private:
  VirtualCamera& PlayerCamera() const { return *cameras.at(CameraPositionType::PLAYER); }
  Routine CountShakeDown();

  std::map<CameraPositionType, Ref<VirtualCamera>> cameras;
  CameraPositionType currentType = CameraPositionType::PLAYER;
  Ref<CameraNoise> shake;
  float shakeTime = 0;
  RoutineHandle shakeRoutine;
  bool blocked = false;
};

}  // namespace Source::Scripts::inline View::inline Cam
