#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"

namespace Engine {

/// A solid shape, or a trigger volume, on its object's layer. It belongs to the nearest RigidBody on its
/// object or above; without one it stands still, unless its object is moved.
///
/// Contacts reach the behaviours of both colliders' objects after a physics step, in a stable order. A
/// trigger reports colliders and other triggers, but none of its own body. A collider that stops running
/// drops its contacts without an exit notice, and enters them afresh when it returns. One that starts during
/// a frame reports nothing until the next update has run, which is when the game subscribes to it.
///
/// Its fields and its layer must not change while it runs, except in the call that adds it.
class Collider final : public ContactSource {
 public:
  enum class Shape { Box, Sphere, Capsule };

  Shape shape = Shape::Box;
  Vec3 center = kZero;
  /// Of a box.
  Vec3 size = kOne;
  float radius = 0.5f;
  /// Of an upright capsule, from tip to tip.
  float height = 2;

  void Describe(Members& members) override;
  void OnLoad() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class ColliderIndex;
  friend class Physics;
  friend class RigidBody;

  void FindBody();
  Volume Measure() const;
  /// Whether it can be pushed.
  bool IsFree() const { return body && body->IsRunning(); }

  Ref<RigidBody> body;
  Volume volume;
  Bounds bounds;
  ColliderIndex::Entry indexEntry;
  /// Whether it is on the lists of these names in Physics.
  bool isOutOfDate = false, hasMoved = false;
};

}  // namespace Engine
