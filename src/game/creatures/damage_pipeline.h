#pragma once

#include "game/framework/game_system.h"

// Every swing, bullet and blast becomes a DamageEvent, which these stages edit in this order.
namespace Source::Scripts::inline System {
inline namespace Move {

/// Gives each hit its damage: the sender's mining damage for a deposit, and otherwise its fighting damage.
class CreateDamageSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<HitEvent>(); }
  void OnUpdate() override;

 private:
  int DamageOf(HitEvent hit) const;

  Ecs::Filter filter;
};

/// Cancels the hit of a pickaxe that is too weak for a deposit, or of a bomb too weak for a cracked
/// wall.
class CheckLevelMatchSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  bool IsRefused(const DamageEvent& hit) const;
  bool IsMismatch(Entity sender, Entity target, UpType upType) const;

  Ecs::Filter filter;
};

/// Keeps the player safe during a show.
class DeleteDamageToInvincibleSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Stone is for the player alone to break.
class DeleteHelperStoneDamageSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Removes the target's armour percentage from each hit.
class ArmorDamageReductionSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

}  // namespace Move

inline namespace Attack {

/// Credits the damage of a bullet or a bomb to whoever sent it, who then gets the loot.
class RedirectDamageApplierSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

}  // namespace Attack

inline namespace Move {

/// Takes the damage off the target's health, which may go below 0.
class DamageApplySystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Pushes an enemy away from the player's blow, and leaves its body to physics for a moment.
class KnockbackSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<KnockbackEvent>(); }
  void OnUpdate() override;

 private:
  Routine KnockTick(Entity target);

  Ecs::Filter filter;
};

}  // namespace Move
}  // namespace Source::Scripts::inline System
