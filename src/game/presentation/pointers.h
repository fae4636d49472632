#pragma once

#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// Swells and shrinks, to catch the eye.
class PulsingPointer : public Behaviour {
 public:
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }

  void Describe(Members& members) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool _move = false;
  /// Radians a second.
  float _speed = 0;
  Vec2 _sizeRange{1, 1};
  Vec3 _minSize = kOne, _maxSize = kOne;
  float _time = 0;
};

/// Hovers over its target when the player is near, and otherwise stays by the player and points the way. It
/// starts as a child of the player.
class TutorialPointerView final : public PulsingPointer {
 public:
  void SetTarget(SceneObject& newTarget);
  Ref<SceneObject> Target() const { return target; }

  void Describe(Members& members) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Place();

  Vec3 offset = kZero;
  Ref<SceneObject> target, player;
  /// The target's height.
  float bound = 0;
};

}  // namespace Source::Scripts::inline View

namespace Source::Scripts::inline UI {

class TutorialUIPointerView final : public PulsingPointer {};

}  // namespace Source::Scripts::inline UI
