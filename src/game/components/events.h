#pragma once

#include <string>

#include "game/data/enums.h"

// An event that a system raises is seen by the systems after it in that update; one raised between updates,
// by a contact, a tween or a button, is seen by the whole of the next.
namespace Source::Scripts::inline Component::inline Event {

/// `Sender` is the attacker, or the bullet.
struct HitEvent {
  Entity Sender, Target;
};
/// The stages of the damage pipeline edit it in place; a `Damage` of 0 is a cancelled hit.
struct DamageEvent {
  Entity Target;
  int Damage;
  Entity Sender;
};
struct KnockbackEvent {
  Entity Sender, Target;
  float Force;
};
struct ShotEvent {
  Entity Sender, Target;
};
/// The player's tool is too weak for `Target`.
struct LevelMismatchEvent {
  Entity Target;
};
struct LootEvent {
  Entity From, To;
  int Count;
  bool LootAll;
};

/// A batch of a transfer leaves its giver...
struct ResGiveEvent {
  Entity Sender, Target;
  Enum::ResActionType ResActionType;
  Enum::ResType ResType;
  int Count;
};
/// ...and lands.
struct ResGetEvent {
  Entity Sender, Target;
  Enum::ResActionType ResActionType;
  Enum::ResType ResType;
  int Count;
};
struct PlayerGetResEvent {
  Enum::ResType ResType;
};

/// `Target` is the building that the zone belongs to.
struct ZoneEnterEvent {
  Entity Sender, Target;
};
struct ZoneExitEvent {
  Entity Sender, Target;
};
struct BuildingBoughtEvent {
  Entity Value;
};
struct OpenUpgradesEvent {
  Entity BuildingEnt;
};
struct FoundCharEvent {
  Entity Value;
};
/// `Sender` takes: the player from an artefact's object, or a shop from the player.
struct PickArtefactEvent {
  Entity Sender, Target;
};
struct DoorTouchEvent {};

struct AnalyticsEvent {
  std::string Value;
};
/// Asks for the scene to be reloaded into GameData::LevelToInit.
struct LoadSceneAsyncEvent {};
/// Asks for a save, and for the HUD to be refreshed.
struct PlayerDataChangedEvent {};

// These two last until TriggerSystem has subscribed to the new entity's contacts.
struct InteractableSpawnEvent {
  PackedEntity Value;
};
struct BulletSpawnEvent {
  PackedEntity Value;
};

}  // namespace Source::Scripts::inline Component::inline Event
