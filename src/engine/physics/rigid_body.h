#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Lets physics move its object, which slides along what it meets. There is no gravity, and only
/// MoveRotation() turns it. Between steps the object's pose is interpolated; setting that pose puts the body
/// there.
class RigidBody final : public Behaviour {
 public:
  float mass = 1;
  /// Share of its speed that it loses in a second.
  float drag = 0;
  /// Keeps to its height.
  bool planar = true;

  Vec3 velocity() const;
  void SetVelocity(Vec3 value);
  Quat rotation() const;
  /// Takes effect in the next step.
  void MoveRotation(Quat value);
  /// Changes the velocity at once by `strength`, away from `origin`, however far that is.
  void AddExplosionForce(float strength, Vec3 origin);

  void Describe(Members& members) override;
};

}  // namespace Engine
