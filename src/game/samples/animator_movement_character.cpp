/*
 * Each physics step adds the mouse's horizontal movement to a yaw angle, then passes the movement
 * axes and any click to the animator as parameters.
 */
#include "game/samples/animator_movement_character.h"

void AnimatorMovementCharacter::Describe(Members& members) {
  members("CharacterAnimator", CharacterAnimator);
  members("smoothSwitchAnimation", smoothSwitchAnimation);
  members("speed", speed);
  members("gravity", gravity);
  members("mouseSensitivity", mouseSensitivity);
}

void AnimatorMovementCharacter::OnPhysicsStep() {
  MouseLook();
  MovementCharacter();
  Attack();
}

void AnimatorMovementCharacter::MouseLook() {
  // The angle builds up in rotY from 0, so the first step replaces whatever rotation the object
  // had. At a sensitivity of 100, an axis value of 0.5 kept up for a second turns it 50 degrees.
  rotY += App().input.Axis("Mouse X") * mouseSensitivity * App().time.delta;
  object().SetRotation(Euler({0, rotY, 0}));
}

void AnimatorMovementCharacter::MovementCharacter() {
  CharacterAnimator->SetFloat("MoveX", App().input.Axis("Horizontal"), smoothSwitchAnimation);
  CharacterAnimator->SetFloat("MoveZ", App().input.Axis("Vertical"), smoothSwitchAnimation);
}

void AnimatorMovementCharacter::Attack() {
  constexpr int kAttackCount = 2;
  if (!App().input.WasPressed(Key::MouseLeft)) return;
  CharacterAnimator->SetTrigger("AttackState");
  CharacterAnimator->SetInteger("AttackNumber", App().random.Int(0, kAttackCount));
}
