#pragma once

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Move {

/// Works out what each hit earns: a deposit pays in step with its damage, and the killing hit gets all that
/// is left. Runs after the damage has been applied.
class TryLootSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<DamageEvent>(); }
  void OnUpdate() override;

 private:
  void LootInv(const DamageEvent& damageEvent, int count, bool lootAll);

  Ecs::Filter filter;
};

/// Credits loot at once, and throws a few models to its receiver. The HUD and the save follow their landing.
class LootSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<LootEvent>(); }
  void OnUpdate() override;

 private:
  void LootAnimation(ResType resType, Entity toEnt, SceneObject& from, SceneObject& to);

  Ecs::Filter filter;
};

}  // namespace Source::Scripts::inline System::inline Move
