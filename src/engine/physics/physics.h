#pragma once

#include <optional>
#include <vector>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/roster.h"

namespace Engine {

/// The simulation of the scene's colliders and bodies.
///
/// Bullet finds what is near and measures the gaps. Nothing here bounces, tumbles or stacks, so in place of
/// its solver a body slides through the scenery in short strides, and bodies that overlap then push each
/// other apart. Only colliders that have moved are looked at: a level's rock costs nothing while it stands.
class Physics {
 public:
  /// The running colliders on those layers that overlap the sphere, in a stable order.
  std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);
  /// The distance to the first solid collider along the ray. One that the ray starts inside is not hit.
  std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance);

  // Application calls these.
  /// Puts the bodies' objects that share of the way through the last step.
  void ShowBodies(float share);
  /// Moves the bodies, then delivers the contacts. The bodies must be shown at the end of the last step.
  void Step();
  void Report2DOverlaps();

 private:
  friend class CharacterController;
  friend class Collider;
  friend class Collider2D;
  friend class ContactSource;
  friend class RigidBody;

  struct SlideResult {
    Vec3 offset = kZero;
    bool grounded = false;
  };

  /// Brings the colliders to where their objects are.
  void UpdateColliders();
  void FindContacts();
  void Separate(const Collider& a, const Collider& b);
  /// How far a volume gets along `offset` among the solids that cannot be pushed.
  SlideResult Slide(const Volume& volume, int layer, Vec3 offset, bool planar);
  /// Out of any one of `obstacles`, at `offset` from `start`. None if that is deep inside one.
  std::optional<Vec3> LongestWayOut(const Volume& start, Vec3 offset, bool planar) const;

  uint32_t lastSerial = 0;
  Roster<RigidBody> bodies;
  ColliderIndex index;
  /// Colliders whose objects have moved since UpdateColliders().
  std::vector<Ref<Collider>> outOfDate;
  /// Colliders whose volumes have changed since FindContacts().
  std::vector<Ref<Collider>> moved;
  Contacts contacts{{&Behaviour::OnTriggerEnter, &Behaviour::OnTriggerExit, &Behaviour::OnCollisionEnter,
                     &Behaviour::OnCollisionExit}};

  Roster<Collider2D> colliders2D;
  Contacts contacts2D{{&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerExit2D,
                       &Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionExit2D}};

  // Each serves one call, and is kept only for its memory.
  std::vector<const Collider*> obstacles;
  std::vector<Collider2D*> traced;
};

}  // namespace Engine
