#pragma once

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Move {

/// Has creatures swing, shoot, run and stand, and makes whatever is hit flinch. The attack clips raise the
/// hits and shots, so without this nobody fights or mines.
class AnimationSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void AnimateAttack(Entity attacker);
  void AnimateHit(Entity target);
  AnimationView& ViewOf(Entity entity) const;

  Ecs::Filter filterAttack, filterMove, filterStopMove, filterStopMoveRb, filterEvent;
};

/// Shows the level that an object takes when the player's tool was too weak for it.
class LevelMismatchAnimationSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<LevelMismatchEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Makes a cave-in of a stone's respawn: the ground rumbles until a new stone drops onto the spot.
class CollapseAnimationSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Hp, DeadTag, Respawnable, Lootable, Interactable>(); }
  void OnUpdate() override;

 private:
  Routine Collapse(Entity ent);
  Routine VibrateCor();

  Ecs::Filter filter;
  /// Seconds of rumbling left, of all collapses together.
  float shakeTime = 0;
  RoutineHandle vibration;
};

}  // namespace Source::Scripts::inline System::inline Move
