#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;

/// Lets physics move its object, which slides along what it meets. There is no gravity, and only
/// MoveRotation() turns it. Between steps the object's pose is interpolated; setting that pose puts the body
/// there. Hiding it stops it.
class RigidBody final : public Behaviour {
 public:
  float mass = 1;
  /// Share of its speed that it loses in a second.
  float drag = 0;
  /// Keeps to its height.
  bool planar = true;

  Vec3 velocity() const { return ownVelocity; }
  void SetVelocity(Vec3 value) { ownVelocity = Constrained(value); }
  Quat rotation() const;
  /// Takes effect in the next step.
  void MoveRotation(Quat value) { nextRotation = value; }
  /// Changes the velocity at once by `strength`, away from `origin`, however far that is.
  void AddExplosionForce(float strength, Vec3 origin);

  void Describe(Members& members) override;
  void OnLoad() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class Physics;

  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  Vec3 Constrained(Vec3 v) const { return planar ? Vec3(v.x, 0, v.z) : v; }
  /// Takes over a pose that something else has given the object.
  void FollowObject();
  /// Puts the object that share of the way from the previous pose to the current one.
  void Show(float share);
  void Step();
  /// Moves as far as the scenery lets it, and returns how far that was.
  Vec3 Displace(Vec3 offset);

  Pose previous, current, shown;
  Vec3 ownVelocity = kZero;
  std::optional<Quat> nextRotation;
  std::vector<Ref<Collider>> solids;
};

}  // namespace Engine
