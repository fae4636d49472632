#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

/// Turns a model with the mouse, and feeds the keys and clicks to its animator. It moves nothing
/// itself.
class AnimatorMovementCharacter final : public Behaviour {
 public:
  void Describe(Members& members) override;
  void OnFirstFrame() override { App().device.LockCursor(); }
  void OnPhysicsStep() override;

 private:
  void MouseLook();
  void MovementCharacter();
  void Attack();

  Ref<Animator> CharacterAnimator;
  float smoothSwitchAnimation = 0.2f;  // seconds
  /// Not used: the clips set the pace.
  float speed = 10, gravity = 20;
  float mouseSensitivity = 100;  // degrees a second for each unit of the mouse's axis
  float rotY = 0;
};
