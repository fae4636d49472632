#pragma once

#include "game/framework/game_system.h"
#include "game/presentation/hud_screens.h"

namespace Source::Scripts::inline System {
inline namespace Attack {

/// Turns each shot into a bullet. The player's homes in on its target; an enemy's flies straight ahead.
class ShotSystem final : public GameSystem {
 public:
  void OnInit() override { filter = eventWorld().Filter<ShotEvent>(); }
  void OnUpdate() override;

 private:
  Entity SpawnBullet(Entity sender, int damage, Template bulletTemplate);

  Ecs::Filter filter;
};

}  // namespace Attack

inline namespace Move {

/// The bomb button: puts a bomb, of the player's present level, at their feet.
class BombPlaceSystem final : public GameSystemWithScreen<BombUIScreen> {
 public:
  void OnInit() override { screen->Button->clicked.Add(this, &BombPlaceSystem::OnClick); }

 private:
  void OnClick();
  void SetBomb();
};

/// Burns the fuses down, and sends each blast into the damage pipeline, which must run after it.
class BombTickSystem final : public GameSystem {
 public:
  void OnInit() override { filterBomb = world().Filter<BombTick>(); }
  void OnUpdate() override;

 private:
  void ExplodeBomb(Entity bombEnt);

  Ecs::Filter filterBomb;
};

}  // namespace Move
}  // namespace Source::Scripts::inline System
