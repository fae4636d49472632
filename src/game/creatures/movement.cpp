/*
 * Turns the joystick and the goals of creatures into Direction and Speed, and those into motion.
 * Speed doubles as a switch: input and arrival add or delete it, and an entity with a body but no
 * Speed is held still. Entities with a body are steered and driven in the fixed update, the others
 * are moved directly in the normal one. Whatever has RbAnimatingTag is left out of the body
 * filters, so a knockback is not overwritten.
 */
#include "game/creatures/movement.h"

void JoystickInputSystem::OnUpdate() {
  constexpr float kBoostFactor = 2;
  const Entity entity = game->PlayerEntity;
  const Vec2 stick = joystick->Direction();
  if (stick == Vec2(0)) {
    pool().Speed.Delete(entity);
    return;
  }
  // Normalizing drops how far the stick is tilted: (0.2, 0) gives the direction (1, 0, 0) and full
  // speed. At rest Direction is left as it was, so the player keeps facing the same way.
  GetOrCreateRef(pool().Dir, entity).Value = Normalized({stick.x, 0, stick.y});
  GetOrCreateRef(pool().Speed, entity).Value = playerSpeed * (game->MoveSpeedActive ? kBoostFactor : 1);
}

void JoystickInputSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("joystick", joystick);
}

namespace Source::Scripts::inline System::inline Move {

void TargetMoveSystem::OnInit() {
  filterRb = world().Filter<Direction, Speed, BaseViewComponent, RigidbodyComponent, FollowTarget>(
      Without<CantMoveTag>());
  // A target takes precedence: an entity with both kinds of goal is steered by FollowTarget alone.
  filterFollowPos = world().Filter<Direction, Speed, BaseViewComponent, RigidbodyComponent, FollowPosition>(
      Without<FollowTarget, CantMoveTag>());
}

void TargetMoveSystem::OnFixedUpdate() {
  for (Entity mover : filterRb) {
    Steer(mover, pool().ObjectOf(pool().FollowTarget.Get(mover).Value).position());
  }
  for (Entity mover : filterFollowPos) Steer(mover, pool().FollowPosition.Get(mover).Value);
}

void TargetMoveSystem::Steer(Entity mover, Vec3 goal) {
  pool().Dir.Edit(mover).Value = Normalized(goal - pool().ObjectOf(mover).position());
}

void ReachSystem::OnInit() {
  filterFollowPos = world().Filter<Direction, Speed, BaseViewComponent, RigidbodyComponent, FollowPosition>(
      Without<CantMoveTag>());
}

void ReachSystem::OnFixedUpdate() {
  constexpr float kArrivalRadius = 1;
  for (Entity mover : filterFollowPos) {
    const Vec3 way = pool().FollowPosition.Get(mover).Value - pool().ObjectOf(mover).position();
    // Height is ignored, so a goal 0.6 away along x and z counts as reached (0.72 is below 1) even
    // if it lies 5 higher.
    if (LengthSquared({way.x, 0, way.z}) >= kArrivalRadius * kArrivalRadius) continue;
    pool().FollowPosition.Delete(mover);
    pool().Speed.Delete(mover);
  }
}

void MoveApplySystem::OnInit() {
  filter = world().Filter<Direction, Speed, BaseViewComponent>(Without<RigidbodyComponent, CantMoveTag>());
  filterRb =
      world().Filter<Direction, Speed, BaseViewComponent, RigidbodyComponent>(Without<RbAnimatingTag>());
  filterRbRot = world().Filter<Direction, BaseViewComponent, RigidbodyComponent>(Without<RbAnimatingTag>());
  filterRbStop =
      world().Filter<Direction, BaseViewComponent, RigidbodyComponent>(Without<Speed, RbAnimatingTag>());
  filterRbStop1 = world().Filter<Direction, CantMoveTag, BaseViewComponent, RigidbodyComponent>(
      Without<RbAnimatingTag>());
}

void MoveApplySystem::OnUpdate() {
  for (Entity mover : filter) {
    // Without a body, Direction is taken along the object's own axes.
    SceneObject& object = pool().ObjectOf(mover);
    object.SetPosition(object.position() + object.rotation() * VelocityOf(mover) * App().time.delta);
  }
}

// The order matters. The first loop also drives entities with CantMoveTag, and the last one sets
// them back to zero, so the stops have to come after it.
void MoveApplySystem::OnFixedUpdate() {
  for (Entity mover : filterRb) BodyOf(mover).SetVelocity(VelocityOf(mover));
  for (Entity mover : filterRbRot) {
    const Vec3 direction = pool().Dir.Get(mover).Value;
    // A zero vector gives no way to face, so the body keeps its rotation.
    if (direction == kZero) continue;
    RigidBody& body = BodyOf(mover);
    // Each step covers a share of the turn that is left: at 0.2, a turn of 90 degrees goes on to
    // 72 and then 57.6. This loop does not ask for Speed, so those standing still turn as well.
    body.MoveRotation(Slerp(body.rotation(), LookRotation(direction), config->UnitRotSpeed));
  }
  for (Entity mover : filterRbStop) BodyOf(mover).SetVelocity(kZero);
  for (Entity mover : filterRbStop1) BodyOf(mover).SetVelocity(kZero);
}

}  // namespace Source::Scripts::inline System::inline Move
