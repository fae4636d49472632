#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Shakes the view of the virtual camera on the same object.
class CameraNoise final : public Behaviour {
 public:
  /// 0 is still, 0.5 a tremble and 5 an earthquake.
  float amplitudeGain = 0;

  void Describe(Members& members) override;

 private:
  friend class Camera;

  /// The turn by which the view is off.
  Quat Advance(float seconds);

  float time = 0;  // since the shake began
};

/// A point of view. The one that was shown last drives the main Camera, which blends over to it.
class VirtualCamera final : public Behaviour {
 public:
  /// The camera's object keeps softly to `offset` from it; without one, it stays where it is put.
  Ref<SceneObject> follow;
  /// While there is one, the camera's object turns to keep it in the middle of the view.
  Ref<SceneObject> lookAt;
  Vec3 offset = kZero;
  /// Seconds in which it closes most of the gap to where it should be.
  float damping = 0.3f;
  /// Seconds that the blend to this camera takes.
  float blendTime = 0.8f;

  void Describe(Members& members) override;
  void OnEnable() override;

 private:
  friend class Graphics;

  void Track(float seconds);

  std::optional<Vec3> aim;
  bool justShown = false;
};

}  // namespace Engine
