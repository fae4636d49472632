#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "game/framework/game_system.h"

/// Walks the player where the joystick points, at full speed whatever the deflection.
class JoystickInputSystem final : public GameSystem {
 public:
  void OnInit() override { playerSpeed = pool().MaxSpeed.Get(game->PlayerEntity).Value; }
  void OnUpdate() override;
  void Describe(Members& members) override;

 private:
  Ref<Joystick> joystick;
  float playerSpeed = 0;
};

namespace Source::Scripts::inline System::inline Move {

/// Points each moving body at the entity that it follows, or else at the point that it walks to.
class TargetMoveSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnFixedUpdate() override;

 private:
  void Steer(Entity mover, Vec3 goal);

  Ecs::Filter filterRb, filterFollowPos;
};

/// Ends a walk to a point on arrival.
class ReachSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnFixedUpdate() override;

 private:
  Ecs::Filter filterFollowPos;
};

/// Carries out Direction and Speed: in each physics step for bodies, which it also turns and stops, and once
/// a frame for anything else. Runs after the two systems above.
class MoveApplySystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  Vec3 VelocityOf(Entity mover) const { return pool().Dir.Get(mover).Value * pool().Speed.Get(mover).Value; }
  RigidBody& BodyOf(Entity mover) const { return *pool().Rb.Get(mover).Value; }

  Ecs::Filter filter, filterRb, filterRbRot, filterRbStop, filterRbStop1;
};

}  // namespace Source::Scripts::inline System::inline Move
