#pragma once

#include <map>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "game/prelude.h"

namespace Sample {

/// Walks an animal with the arrows, runs with Z, and plays its actions: S jumps, Q flinches, A attacks, X
/// barks, D shakes its head, W howls, C sits and E lies down. The tag of the animator's state decides which
/// keys count.
class DogControlScript final : public Behaviour {
 public:
  void Describe(Members& members) override { members("_Speed", _Speed); }
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// Named as the animator's states are tagged, in order of precedence.
  enum class Tag { Jump, Damage, Stop, Attack, Bark, HeadShake, Howling, Sit };

  static constexpr float kQuickFade = 0.1f;  // seconds

  void CAMERA();
  void GRAVITY();
  void STATUS();
  void Continue(Tag action);

  void MOVE();
  void MOVE_XZ(Vec3 velocity);
  void MOVE_RESET();
  void KEY_UP();
  bool CheckGrounded() const;

  void JUMP();
  void TakeOff();
  Routine JumpPose();

  void DAMAGE();
  void ATTACK();
  void BARK();
  void HEAD_SHAKE();
  void HOWLING();
  void SIT();
  void STOP();

  void FadeTo(std::string_view state, float seconds = kQuickFade) { _Animator->CrossFade(state, seconds); }
  /// Goes on to `next` once `state` has played for so many of its lengths.
  void Chain(std::string_view state, float lengths, std::string_view next, float seconds = kQuickFade);
  bool IsSettledIn(std::string_view state) const;

  Ref<Animator> _Animator;
  Ref<CharacterController> _Ctrl;
  Ref<SceneObject> _View_Camera;
  Vec3 _MoveDirection = kZero;  // units a second
  /// Not used: the two gaits have speeds of their own.
  float _Speed = 0;
  std::map<Tag, bool> _Status;
};

}  // namespace Sample
