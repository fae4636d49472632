/*
 * Moves a body in fixed steps and shows it in between. Step() turns velocity into an offset,
 * Displace() slides that past the scenery for each running solid, and Show() places the object
 * between the previous and current poses. The pose last shown is kept, so that FollowObject() can
 * tell when something else has moved the object.
 */
#include "engine/physics/rigid_body.h"

#include "engine/application.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// In units a second. Drag alone would never bring a body to rest.
constexpr float kLeastSpeed = 0.001f;

}  // namespace

void RigidBody::Describe(Members& members) {
  members("mass", mass);
  members("drag", drag);
  members("planar", planar);
}

void RigidBody::OnLoad() {
  if (mass <= 0) throw DataError("expected a mass above 0");
}

void RigidBody::OnEnable() {
  previous = current = shown = {object().position(), object().rotation()};
  App().physics().bodies.Add(*this);
}

void RigidBody::OnDisable() {
  ownVelocity = kZero;
  nextRotation.reset();
}

Quat RigidBody::rotation() const {
  const Quat actual = object().rotation();
  // While the object is as last shown, the simulated rotation counts, not the blended one;
  // otherwise the object was turned from outside, and that wins.
  return IsRunning() && actual == shown.rotation ? current.rotation : actual;
}

void RigidBody::AddExplosionForce(float strength, Vec3 origin) {
  ownVelocity += Normalized(Constrained(object().position() - origin)) * strength;
}

void RigidBody::FollowObject() {
  if (const Vec3 actual = object().position(); actual != shown.position) {
    // Both ends of the blend jump along, so the next Show() does not glide there from the old
    // place.
    previous.position = current.position = shown.position = actual;
  }
  if (const Quat actual = object().rotation(); actual != shown.rotation) {
    previous.rotation = current.rotation = shown.rotation = actual;
  }
}

void RigidBody::Show(float share) {
  FollowObject();
  Pose pose = current;
  if (share < 1) {
    pose.position = previous.position + (current.position - previous.position) * share;
    if (previous.rotation != current.rotation) {
      pose.rotation = Slerp(previous.rotation, current.rotation, share);
    }
  }
  if (pose.position != shown.position) object().SetPosition(pose.position);
  if (pose.rotation != shown.rotation) object().SetRotation(pose.rotation);
  // Read back from the object, because FollowObject() compares exactly and would take any
  // difference for a move from outside.
  shown = {object().position(), object().rotation()};
}

void RigidBody::Step() {
  FollowObject();
  previous = current;
  if (nextRotation) current.rotation = *std::exchange(nextRotation, std::nullopt);
  // The clamp lets a very high drag stop the body, where a negative factor would turn it back.
  ownVelocity *= Clamp01(1 - drag * Time::kPhysicsStep);
  if (glm::length(ownVelocity) < kLeastSpeed) {
    ownVelocity = kZero;
    if (current.rotation != previous.rotation) Show(1);
    return;
  }
  const Vec3 wanted = ownVelocity * Time::kPhysicsStep, moved = Displace(wanted);
  // What it meets can slow it, but being pushed clear of something must not launch it.
  if (LengthSquared(moved) < LengthSquared(wanted)) ownVelocity = moved / Time::kPhysicsStep;
}

Vec3 RigidBody::Displace(Vec3 offset) {
  offset = Constrained(offset);
  // Each solid starts from the offset that the one before it was left with.
  for (const Ref<Collider> solid : solids) {
    if (!solid || !solid->IsRunning()) continue;
    offset = App().physics().Slide(solid->volume, solid->object().layer, offset, planar).offset;
  }
  current.position += offset;
  Show(1);
  return offset;
}

}  // namespace Engine
