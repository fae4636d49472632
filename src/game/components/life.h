#pragma once

#include <set>
#include <vector>

#include "game/data/enums.h"

// Health, combat, death and respawn. Times are in seconds.
namespace Source::Scripts::inline Component {

struct Interactable {
  InteractibleType Value;
};
struct Hp {
  float CurHp, MaxHp;
};
struct HpRegen {
  float Value;  // points a second
  float Delay;  // after the last damage
};
/// Present from a wound until full health: the time left before healing starts.
struct HpRegenDelayTick {
  float Value;
};

/// Of a building, 0 until it is built.
struct Level {
  int Value;
};
/// The *shown* level of pickaxe, staff or bomb that it takes.
struct LevelRequired {
  int Value;
};

struct Bomb {};
struct Bullet {};

/// Died in this update. The death systems either delete the entity or start its respawn.
struct DeadTag {};
struct Respawnable {
  float Time;
  Vec3 Position;
};
/// Hidden, and back after this long.
struct RespawningTick {
  float Value;
};
/// Hidden until the objects at all these places have been destroyed for good.
struct RespawnClearPlaceCondition {
  std::vector<Vec3> Places;
};
/// The pillar whose zone shows when this entity dies.
struct ActiveObjectOnDeath {
  Entity Value;
};

inline namespace Battle {

struct Damage {
  int Value;
};
/// Dealt to deposits.
struct MineDamage {
  int Value;
};
/// Percent of each hit that is taken off.
struct Armor {
  int Value;
};
/// Percent.
struct AttackSpeed {
  int Value;
};
/// Where the entity's bullets appear.
struct Ranged {
  Ref<SceneObject> BulletSP;
};
/// Who is credited with the damage of this bullet or bomb.
struct RedirectDamageApplier {
  Entity Value;
};
struct BombTick {
  float Range;
  float Time;  // left on the fuse

  void Describe(Members& members) {
    members("Range", Range);
    members("Time", Time);
  }
};

}  // namespace Battle

inline namespace Life {

struct VfxOnDeath {
  Template VFXTemplate;
};
struct InvincibleTag {};

}  // namespace Life

inline namespace Trigger {

/// Who is inside the entity's two attack triggers.
struct AttackTriggerers {
  std::set<Entity> Melee, Range;
};

}  // namespace Trigger

}  // namespace Source::Scripts::inline Component
