#pragma once

#include "game/framework/game_system.h"

// What follows a wound, in running order. No DeadTag outlasts the update: it ends in respawn or removal.
namespace Source::Scripts::inline System {
inline namespace Life {

/// Tags whatever a hit has left without health.
class CheckDeadSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Each hit on the wounded, even a cancelled one, puts their healing off.
class HpRegenDelaySystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Waits the delay out, and then heals up to full.
class HpRegenSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Hp, HpRegen, HpRegenDelayTick>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

}  // namespace Life

inline namespace Move {

/// Offers a pillar for sale once one of the stones that it would hold up has been broken.
class ActiveObjectOnDeathSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Hp, DeadTag, ActiveObjectOnDeath>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

}  // namespace Move

inline namespace Life {

/// Now and then lets an insect out of a deposit that is gone for good.
class InsectSpawnSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Hp, DeadTag, Interactable>(Without<Respawnable>()); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Plays the burst of a bullet or a bomb. The effect removes itself.
class VFXOnDeathSpawnSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<VfxOnDeath, DeadTag>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Hides the dead that will come back, and takes their DeadTag away.
class StartRespawnSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Hp, DeadTag, Respawnable>(Without<RespawningTick>()); }
  void OnUpdate() override;

 private:
  void Analytics();

  Ecs::Filter filter;
};

/// Brings them back, whole, when their time is up.
class RespawnTickSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Hp, RespawningTick, Respawnable>(); }
  void OnUpdate() override;

 private:
  void Respawn(Entity entity);

  Ecs::Filter filter;
};

}  // namespace Life

inline namespace Move {

/// Removes the rest of the dead. Runs after everything that reads them.
class DestroyDeadSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<DeadTag>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

}  // namespace Move
}  // namespace Source::Scripts::inline System
