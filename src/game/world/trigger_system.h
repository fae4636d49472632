/*
 * Declares the system that stands between the scene's signals and the entity world. OnInit and
 * OnUpdate do the subscribing, and from then on the private handlers are run by the signals.
 * Contact handlers receive two scene objects and compare tags before they act, whereas the
 * animation handlers receive an entity id directly. The four melee and ranged wrappers exist
 * because a signal passes only the two objects, so each supplies the flags that HandleAttack
 * needs.
 */
#pragma once

#include <string>

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Collision {

/// Turns contacts and animation events, which arrive between updates, into events and changes of components.
/// The colliders' tags decide what a contact means.
class TriggerSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;
  void Describe(Members& members) override;

 private:
  void SubscribeInteractable(Entity ent);
  void SubscribeBullet(Entity ent);

  // `sender` is the listener's object, and `other` that of the collider which it touched.
  void TriggerEnter(SceneObject& sender, SceneObject& other) { HandleAttack(sender, other, true, false); }
  void TriggerExit(SceneObject& sender, SceneObject& other) { HandleAttack(sender, other, false, false); }
  void TriggerEnterRanged(SceneObject& sender, SceneObject& other) {
    HandleAttack(sender, other, true, true);
  }
  void TriggerExitRanged(SceneObject& sender, SceneObject& other) {
    HandleAttack(sender, other, false, true);
  }
  void HandleAttack(SceneObject& sender, SceneObject& other, bool isEnter, bool isRange);
  void FollowTriggerEnter(SceneObject& sender, SceneObject& other);
  void FollowTriggerExit(SceneObject& sender, SceneObject& other);
  void TriggerEnterZone(SceneObject& sender, SceneObject& other);
  void TriggerExitZone(SceneObject& sender, SceneObject& other);
  void PortalEnter(SceneObject& sender, SceneObject& other);
  void DoorEnter(SceneObject& sender, SceneObject& other);
  void TriggerEnterPickable(SceneObject& sender, SceneObject& other);
  void TriggerEnterUpgrader(SceneObject& sender, SceneObject& other);
  void TriggerEnterFoundChar(SceneObject& sender, SceneObject& other);
  void BulletHit(SceneObject& sender, SceneObject& other);

  // `senderE` is the id that SubscribeInteractable gave to the animation view through Init.
  void TriggerHit(Entity senderE);
  void TriggerShot(Entity senderE);

  bool MayAttack(Entity attacker, Entity target, bool isRange) const;
  // The entity must have an Interactable component, as its type is read without a check.
  bool IsEnemy(Entity entity) const { return pool().Inter.Get(entity).Value == InteractibleType::ENEMY; }
  bool IsEnemyAtFollowTrigger(const SceneObject& sender, const SceneObject& other) const;

  // Tags.
  std::string attackable, attackTrigger, followTrigger, zone, pickable, upgrader, wall, portal, door,
      foundChar;

  // `filter` picks out entities with both Interactable and MaxSpeed and is walked once, in OnInit;
  // the other two are emptied on each update.
  Ecs::Filter filter, filterInterSpawn, filterBulletSpawn;
};

}  // namespace Source::Scripts::inline System::inline Collision
