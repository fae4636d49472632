/*
 * Binds references to component and event pools once, at construction, so that systems reach a
 * pool as a plain field instead of looking it up by type. Two finders hold one world each, and a
 * field's default initialiser converts one of them into the pool of that field's type. Component
 * fields draw on the main world and event fields on the event world, and both worlds must outlive
 * the object. GetOrCreateRef serves writers that can't tell whether an entity already has the
 * component.
 */
#pragma once

#include "game/components/economy.h"
#include "game/components/events.h"
#include "game/components/life.h"
#include "game/components/movement.h"
#include "game/components/views.h"

namespace Source::Scripts::inline System::inline Util {

/// Every pool of the two worlds, fetched once.
class Pools {
  /// Turns into whichever of its world's pools it is assigned to.
  struct PoolFinder {
    Ecs::World& world;
    template <class T>
    operator Ecs::Pool<T>&() const {
      // T is deduced from the reference being initialised: `Ecs::Pool<Component::Hp>& Hp =
      // entities` ends up calling PoolOf<Component::Hp>() on the main world.
      return world.PoolOf<T>();
    }
  };
  // These must stay above the pool references. Members are initialised in the order of their
  // declaration, so a reference declared earlier would be bound through a finder that holds no
  // world yet.
  PoolFinder entities, events;

 public:
  Pools(Ecs::World& world, Ecs::World& eventWorld);

  /// Throws for an id that is no live entity.
  SceneObject& ObjectOf(Entity entity) const;

  // The types are spelled with Component:: because many fields have the same name as their type
  // and hide it inside the class. A new pool needs just one line here, as the constructor does not
  // name the fields.
  Ecs::Pool<Component::BaseViewComponent>& View = entities;
  Ecs::Pool<Component::Direction>& Dir = entities;
  Ecs::Pool<Component::Speed>& Speed = entities;
  Ecs::Pool<Component::RigidbodyComponent>& Rb = entities;
  Ecs::Pool<Component::Hp>& Hp = entities;
  Ecs::Pool<Component::HpRegenDelayTick>& HpRegenDelayTick = entities;
  Ecs::Pool<Component::Interactable>& Inter = entities;
  Ecs::Pool<Component::AnimatorComponent>& Anim = entities;
  Ecs::Pool<Component::Inventory>& Inventory = entities;
  Ecs::Pool<Component::Lootable>& Lootable = entities;
  Ecs::Pool<Component::Ups>& Ups = entities;
  Ecs::Pool<Component::Level>& Level = entities;
  Ecs::Pool<Component::Respawnable>& Respawnable = entities;
  Ecs::Pool<Component::RespawnClearPlaceCondition>& RespCond = entities;
  // Holds the entities within an attacker's reach, in one set for melee and one for range.
  // TriggerSystem adds and removes them as contacts begin and end.
  Ecs::Pool<Component::AttackTriggerers>& AttackTriggerers = entities;
  Ecs::Pool<Component::HpRegen>& HpRegen = entities;
  Ecs::Pool<Component::Damage>& Damage = entities;
  Ecs::Pool<Component::MineDamage>& MineDamage = entities;
  Ecs::Pool<Component::Armor>& Armor = entities;
  Ecs::Pool<Component::AttackSpeed>& AttackSpeed = entities;
  Ecs::Pool<Component::Building>& Building = entities;
  Ecs::Pool<Component::BuildingViewComponent>& BuildingView = entities;
  Ecs::Pool<Component::CantMoveTag>& CantMove = entities;
  Ecs::Pool<Component::ResGiverTick>& ResGiverTick = entities;
  // Set on an enemy when it enters a follow trigger, with the trigger's entity as the one to
  // chase.
  Ecs::Pool<Component::FollowTarget>& FollowTarget = entities;
  Ecs::Pool<Component::RespawningTick>& RespawningTick = entities;
  Ecs::Pool<Component::DeadTag>& Dead = entities;
  Ecs::Pool<Component::Converter>& Converter = entities;
  Ecs::Pool<Component::Storage>& Storage = entities;
  Ecs::Pool<Component::Upgrader>& Upgrader = entities;
  Ecs::Pool<Component::ConverterTick>& ConverterTick = entities;
  Ecs::Pool<Component::ConverterViewComponent>& ConverterView = entities;
  Ecs::Pool<Component::ObstacleOwner>& ObstacleOwner = entities;
  Ecs::Pool<Component::Pillar>& Pillar = entities;
  Ecs::Pool<Component::ActiveObjectOnDeath>& ActiveObjectOnDeath = entities;
  Ecs::Pool<Component::HpViewComponent>& HpView = entities;
  Ecs::Pool<Component::LevelViewComponent>& LevelView = entities;
  Ecs::Pool<Component::RbAnimatingTag>& RbAnimatingTag = entities;
  Ecs::Pool<Component::HelperHouse>& HelperHouse = entities;
  Ecs::Pool<Component::Helper>& Helper = entities;
  Ecs::Pool<Component::CounterViewComponent>& CounterView = entities;
  Ecs::Pool<Component::GameObjectsOwner>& GameObjectsOwner = entities;
  Ecs::Pool<Component::AdditionalHelperBuilding>& AdditionalHelperBuilding = entities;
  Ecs::Pool<Component::UpgraderViewComponent>& UpgraderView = entities;
  Ecs::Pool<Component::ZoneActivationTick>& ZoneActivationTick = entities;
  Ecs::Pool<Component::ModelChangerComponent>& ModelChangerComponent = entities;
  Ecs::Pool<Component::BombTick>& BombTick = entities;
  // BulletHit ignores a contact with the entity named here, so a bullet passes through it.
  Ecs::Pool<Component::RedirectDamageApplier>& RedirectDamageApplier = entities;
  Ecs::Pool<Component::Ranged>& Ranged = entities;
  Ecs::Pool<Component::Bullet>& Bullet = entities;
  Ecs::Pool<Component::Portal>& Portal = entities;
  // Started on an enemy that leaves a follow trigger, and removed if it enters one again.
  Ecs::Pool<Component::DeagroTick>& DeagroTick = entities;
  Ecs::Pool<Component::SpawnPosition>& SpawnPosition = entities;
  Ecs::Pool<Component::FollowPosition>& FollowPosition = entities;
  Ecs::Pool<Component::LevelRequired>& LevelRequired = entities;
  Ecs::Pool<Component::SpellCastTick>& SpellCastTick = entities;
  Ecs::Pool<Component::Exchanger>& Exchanger = entities;
  Ecs::Pool<Component::VfxOnDeath>& VfxOnDeath = entities;
  Ecs::Pool<Component::MaxSpeed>& MaxSpeed = entities;
  Ecs::Pool<Component::Bomb>& Bomb = entities;
  Ecs::Pool<Component::FoundChar>& FoundChar = entities;
  Ecs::Pool<Component::FoundCharBuilding>& FoundCharBuilding = entities;
  Ecs::Pool<Component::InvincibleTag>& InvincibleTag = entities;
  Ecs::Pool<Component::PulsingViewComponent>& PulsingViewComponent = entities;

  // From here on the fields must be bound to `events`. The finders have the same type, so the
  // wrong one would still compile and would give a pool in the other world, where the systems that
  // filter the event world would not see what is raised.
  Ecs::Pool<Event::DamageEvent>& DamageEvent = events;
  Ecs::Pool<Event::HitEvent>& HitEvent = events;
  Ecs::Pool<Event::LevelMismatchEvent>& LevelMismatchEvent = events;
  Ecs::Pool<Event::LootEvent>& LootEvent = events;
  Ecs::Pool<Event::PlayerDataChangedEvent>& PlayerDataChangedEvent = events;
  Ecs::Pool<Event::ZoneEnterEvent>& ZoneEnterEvent = events;
  Ecs::Pool<Event::ZoneExitEvent>& ZoneExitEvent = events;
  Ecs::Pool<Event::ResGiveEvent>& ResGiveEvent = events;
  Ecs::Pool<Event::ResGetEvent>& ResGetEvent = events;
  Ecs::Pool<Event::BuildingBoughtEvent>& BuildingBoughtEvent = events;
  Ecs::Pool<Event::OpenUpgradesEvent>& OpenUpgradesEvent = events;
  Ecs::Pool<Event::PickArtefactEvent>& PickArtefactEvent = events;
  Ecs::Pool<Event::AnalyticsEvent>& AnalyticsEvent = events;
  Ecs::Pool<Event::ShotEvent>& ShotEvent = events;
  Ecs::Pool<Event::KnockbackEvent>& KnockbackEvent = events;
  Ecs::Pool<Event::DoorTouchEvent>& DoorTouchEvent = events;
  Ecs::Pool<Event::InteractableSpawnEvent>& InteractableSpawnEvent = events;
  Ecs::Pool<Event::BulletSpawnEvent>& BulletSpawnEvent = events;
  Ecs::Pool<Event::LoadSceneAsyncEvent>& LoadSceneAsyncEvent = events;
  Ecs::Pool<Event::PlayerGetResEvent>& PlayerGetResEvent = events;
  Ecs::Pool<Event::FoundCharEvent>& FoundCharEvent = events;
};

namespace EcsExtensions {

/// The entity's component, added first if it has none.
template <class T>
T& GetOrCreateRef(Ecs::Pool<T>& pool, Entity entity) {
  // A component that is already there keeps its old values until the caller writes to it. When an
  // enemy leaves a follow trigger with a DeagroTick still running, for example, the same tick is
  // reused and its Value overwritten.
  return pool.Has(entity) ? pool.Edit(entity) : pool.Add(entity);
}

}  // namespace EcsExtensions

using EcsExtensions::GetOrCreateRef;

}  // namespace Source::Scripts::inline System::inline Util
