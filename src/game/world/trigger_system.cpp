/*
 * Subscribes fighters and bullets to the contact and animation signals of their scene objects, and
 * translates those signals into game state. Contacts with attackable objects keep each attacker's
 * Melee and Range sets up to date; the animation's hit or shot moment later reads those sets and
 * raises events for the targets in them. Follow triggers write chase components straight onto the
 * enemy, while zones, doors, pickables and the like just raise an event. Entities found at the
 * start are subscribed in OnInit, and later ones through spawn events in OnUpdate.
 */
#include "game/world/trigger_system.h"

#include "game/world/base_view.h"
#include "game/world/trigger_views.h"

namespace Source::Scripts::inline System::inline Collision {

void TriggerSystem::OnInit() {
  filter = world().Filter<Interactable, MaxSpeed>();
  filterInterSpawn = eventWorld().Filter<InteractableSpawnEvent>();
  filterBulletSpawn = eventWorld().Filter<BulletSpawnEvent>();
  for (Entity entity : filter) {
    // Passive objects get no handlers of their own; they take part only as the `other` side of
    // someone else's contact.
    if (!IsPassive(pool().Inter.Get(entity).Value)) SubscribeInteractable(entity);
  }
}

void TriggerSystem::OnUpdate() {
  for (Entity event : filterBulletSpawn) {
    const auto bullet = pool().BulletSpawnEvent.Get(event).Value.Unpack();
    pool().BulletSpawnEvent.Delete(event);
    // Unpack may yield nothing, and then the event is used up without a subscription.
    if (bullet) SubscribeBullet(*bullet);
  }
  for (Entity event : filterInterSpawn) {
    const auto mover = pool().InteractableSpawnEvent.Get(event).Value.Unpack();
    pool().InteractableSpawnEvent.Delete(event);
    if (mover) SubscribeInteractable(*mover);
  }
}

// Wires up whichever trigger views the body has, so one entity may get several roles. The player's
// id must be in `game` beforehand, because the portal, door, pickable, upgrader and found
// character handlers are added for the player alone.
void TriggerSystem::SubscribeInteractable(Entity ent) {
  const SceneObject& body = pool().ObjectOf(ent);
  const bool isPlayer = ent == game->PlayerEntity;
  const auto listen = [this](TriggerListenerComponent& listener, auto enter, auto exit) {
    listener.ContactEnterEvent.Add(this, enter);
    listener.ContactExitEvent.Add(this, exit);
  };

  pool().SpawnPosition.Add(ent, {body.position()});
  if (const auto* view = body.Find<DamagerView>()) {
    // The animation signals carry the id stored here. Without this call it would stay 0, which is
    // the player's id.
    view->DamagerAnimationView->Init(ent);
    listen(*view->AttackTriggerListener, &TriggerSystem::TriggerEnter, &TriggerSystem::TriggerExit);
    view->DamagerAnimationView->HitEvent.Add(this, &TriggerSystem::TriggerHit);
  }
  if (const auto* view = body.Find<FollowTriggerView>()) {
    listen(*view->FollowTriggerListener, &TriggerSystem::FollowTriggerEnter,
           &TriggerSystem::FollowTriggerExit);
  }
  if (const auto* view = body.Find<ZoneTriggererView>()) {
    listen(*view->Value, &TriggerSystem::TriggerEnterZone, &TriggerSystem::TriggerExitZone);
    if (isPlayer) {
      view->Value->ContactEnterEvent.Add(this, &TriggerSystem::PortalEnter);
      view->Value->ContactEnterEvent.Add(this, &TriggerSystem::DoorEnter);
    }
  }
  if (const auto* view = body.Find<RangedDamagerView>()) {
    view->DamagerAnimationView->Init(ent);
    listen(*view->Value, &TriggerSystem::TriggerEnterRanged, &TriggerSystem::TriggerExitRanged);
    view->DamagerAnimationView->ShotEvent.Add(this, &TriggerSystem::TriggerShot);
  }
  if (const auto* view = body.Find<MineTriggererView>()) {
    // Shares the melee handlers, so what this trigger touches joins the same Melee set as the
    // targets of DamagerView.
    listen(*view->Value, &TriggerSystem::TriggerEnter, &TriggerSystem::TriggerExit);
    if (isPlayer) {
      view->Value->ContactEnterEvent.Add(this, &TriggerSystem::TriggerEnterPickable);
      view->Value->ContactEnterEvent.Add(this, &TriggerSystem::TriggerEnterUpgrader);
      view->Value->ContactEnterEvent.Add(this, &TriggerSystem::TriggerEnterFoundChar);
    }
  }
}

void TriggerSystem::SubscribeBullet(Entity ent) {
  auto& listener = SceneObject::Required(pool().ObjectOf(ent).FindInChildren<TriggerListenerComponent>());
  listener.ContactEnterEvent.Add(this, &TriggerSystem::BulletHit);
}

// Decides whether a target may join the attacker's set; HandleAttack asks it on entry only. The
// player's range permission is therefore read when a target comes within reach, and one already
// inside when the permission is granted has to leave and enter again.
bool TriggerSystem::MayAttack(Entity attacker, Entity target, bool isRange) const {
  const InteractibleType targetType = pool().Inter.Get(target).Value;
  switch (pool().Inter.Get(attacker).Value) {
    case InteractibleType::HELPER:
      // The type is tested first, so that Lootable is read only for a resource. A helper takes
      // just the kind that its own Storage holds.
      return targetType == InteractibleType::RESOURCE &&
             pool().Lootable.Get(target).ResType == pool().Storage.Get(attacker).ResType;
    case InteractibleType::ENEMY:
      return targetType == InteractibleType::PLAYER;
    case InteractibleType::PLAYER:
      return !isRange || player->IsRangeAttackEnabled;
    default:
      return true;
  }
}

void TriggerSystem::HandleAttack(SceneObject& sender, SceneObject& other, bool isEnter, bool isRange) {
  if (sender.tag != attackTrigger || other.tag != attackable) return;
  const Entity attacker = EntityOf(sender), target = EntityOf(other);
  // An exit always counts: a target that stayed in the set after it was gone would be attacked for ever.
  if (isEnter && !MayAttack(attacker, target, isRange)) return;
  AttackTriggerers& inReach = pool().AttackTriggerers.Edit(attacker);
  // Being sets, they take a repeated entry without a duplicate, and erasing a target that was
  // never admitted does nothing.
  std::set<Entity>& targets = isRange ? inReach.Range : inReach.Melee;
  if (isEnter) {
    targets.insert(target);
  } else {
    targets.erase(target);
  }
}

void TriggerSystem::TriggerHit(Entity senderE) {
  // The object of a fighter who died in this update is animated once more before it goes.
  if (!pool().AttackTriggerers.Has(senderE)) return;
  std::set<Entity>& targets = pool().AttackTriggerers.Edit(senderE).Melee;
  // A fighter's own collider may lie within its trigger, so it is taken out before the loop and
  // can't hit itself.
  targets.erase(senderE);
  for (const Entity target : targets) {
    // Everyone in reach is hit at once. If the player has two enemies and a deposit in the set,
    // this raises three hits and two knockbacks.
    pool().HitEvent.Raise({senderE, target});
    if (senderE == game->PlayerEntity && IsEnemy(target)) {
      pool().KnockbackEvent.Raise({senderE, target, config->KnockbackForce});
    }
  }
}

void TriggerSystem::TriggerShot(Entity senderE) {
  const std::set<Entity>& targets = pool().AttackTriggerers.Get(senderE).Range;
  // A shot has a single target, the lowest id in the ordered set and not the nearest: with 12 and
  // 7 in range, it goes to 7.
  if (!targets.empty()) pool().ShotEvent.Raise({senderE, *targets.begin()});
}

void TriggerSystem::BulletHit(SceneObject& sender, SceneObject& other) {
  if (other.tag == wall) {
    // The bullet may already be marked dead by another contact, so the tag is added only if it is
    // missing.
    GetOrCreateRef(pool().Dead, EntityOf(sender));
  } else if (other.tag == attackable) {
    const Entity bullet = EntityOf(sender), target = EntityOf(other);
    if (target == pool().RedirectDamageApplier.Get(bullet).Value) return;
    GetOrCreateRef(pool().Dead, bullet);
    pool().HitEvent.Raise({bullet, target});
  }
}

bool TriggerSystem::IsEnemyAtFollowTrigger(const SceneObject& sender, const SceneObject& other) const {
  // The tags are compared first, so the entity is looked up only for an attackable object.
  return sender.tag == followTrigger && other.tag == attackable && IsEnemy(EntityOf(other));
}

// Starts or renews a chase. The enemy is the object that was touched, so the components change on
// `other`, and the trigger's owner becomes its target. Removing DeagroTick stops a countdown left
// by an earlier exit, and Speed goes back to the enemy's maximum.
void TriggerSystem::FollowTriggerEnter(SceneObject& sender, SceneObject& other) {
  if (!IsEnemyAtFollowTrigger(sender, other)) return;
  const Entity enemy = EntityOf(other);
  GetOrCreateRef(pool().FollowTarget, enemy).Value = EntityOf(sender);
  pool().DeagroTick.Delete(enemy);
  pool().FollowPosition.Delete(enemy);
  GetOrCreateRef(pool().Speed, enemy).Value = pool().MaxSpeed.Get(enemy).Value;
}

void TriggerSystem::FollowTriggerExit(SceneObject& sender, SceneObject& other) {
  if (!IsEnemyAtFollowTrigger(sender, other)) return;
  // Leaving does not end the chase here: FollowTarget stays, and the countdown starts from the
  // full DeagroTime.
  GetOrCreateRef(pool().DeagroTick, EntityOf(other)).Value = config->DeagroTime;
}

void TriggerSystem::TriggerEnterZone(SceneObject& sender, SceneObject& other) {
  if (other.tag == zone) pool().ZoneEnterEvent.Raise({EntityOf(sender), EntityOf(other)});
}

void TriggerSystem::TriggerExitZone(SceneObject& sender, SceneObject& other) {
  if (other.tag == zone) pool().ZoneExitEvent.Raise({EntityOf(sender), EntityOf(other)});
}

void TriggerSystem::PortalEnter(SceneObject&, SceneObject& other) {
  if (other.tag != portal) return;
  // The event carries no destination, so the level number travels through `game` instead.
  game->LevelToInit = pool().Portal.Get(EntityOf(other)).ToLevelNumber;
  pool().LoadSceneAsyncEvent.Raise();
}

void TriggerSystem::DoorEnter(SceneObject&, SceneObject& other) {
  if (other.tag == door) pool().DoorTouchEvent.Raise();
}

void TriggerSystem::TriggerEnterPickable(SceneObject& sender, SceneObject& other) {
  if (other.tag == pickable) pool().PickArtefactEvent.Raise({EntityOf(sender), EntityOf(other)});
}

void TriggerSystem::TriggerEnterUpgrader(SceneObject& sender, SceneObject& other) {
  // The pair is the other way round from a pickable's: here the touched object comes first and the
  // player second.
  if (other.tag == upgrader) pool().PickArtefactEvent.Raise({EntityOf(other), EntityOf(sender)});
}

void TriggerSystem::TriggerEnterFoundChar(SceneObject&, SceneObject& other) {
  if (other.tag == foundChar) pool().FoundCharEvent.Raise({EntityOf(other)});
}

void TriggerSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("attackable", attackable);
  members("attackTrigger", attackTrigger);
  members("followTrigger", followTrigger);
  members("zone", zone);
  members("pickable", pickable);
  members("upgrader", upgrader);
  members("wall", wall);
  members("portal", portal);
  members("door", door);
  members("foundChar", foundChar);
}

}  // namespace Source::Scripts::inline System::inline Collision
