#pragma once

#include "game/framework/bootstrap.h"
#include "game/presentation/hud_screens.h"
#include "game/presentation/shop_screen.h"
#include "game/progression/mission_chain.h"
#include "game/progression/missions.h"
#include "game/world/base_view.h"
#include "game/world/pools.h"

namespace Playtest {

/// What the automatic player can see of one loaded level. It changes nothing.
class GameView {
 public:
  GameView();

  /// kNoEntity for scenery.
  static Entity EntityAt(const SceneObject& object);
  Vec3 PlayerPosition() const { return game.PlayerView->object().position(); }
  int Held(ResType type) const { return player.PlayerInventory[type]; }
  int ShownLevel(UpType type) const { return player.Ups[type] + 1; }
  bool IsBuilt(Entity building) const { return pool.Level.Get(building).Value > 0; }
  /// The cracked wall that this solid is, or the unbuilt building that would take it out of the way.
  Entity BarrierAt(const SceneObject& solid) const;
  bool CanMine(Entity entity) const;
  /// Whether the player would be the one left standing.
  bool CanBeat(Entity enemy) const;
  /// Paying, taking, waiting for a shop to open or casting a spell.
  bool IsBusyInZone() const;

  const GameConfig& config;
  const GameData& game;
  const PlayerData& player;
  const Pools& pool;
  const Ref<NewMissionsSystem> missions;
  const Ref<ShopUIScreen> shop;
  const Ref<BombUIScreen> bombScreen;
  const Ecs::Filter buildings, chasers, bombs, transfers;
  /// The layers of all that the player can walk into or up to.
  LayerMask landmarks;
};

}  // namespace Playtest
