#pragma once

#include "game/economy/transfer_system.h"

// The two ways in which a building goes up.
namespace Source::Scripts::inline System::inline Buildings {

/// Pays a site's price down batch by batch. What is paid stays paid, and the rest can follow later.
class BuyBuildingSystem final : public TransferSystem {
 public:
  void OnInit() override;

 private:
  void OnGive(ResGiveEvent& batch) override;
  void OnLand(const ResGetEvent& batch) override;
  void ClearAllCosts();
  /// Drops the entries of the price that ask for nothing.
  void ClearCosts(Entity ent);

  Ecs::Filter filterBuilding;
};

/// Holds the player in the casting pose at a magic wall or bridge. A wall falls to a staff of its level; a
/// bridge is cast at for as long as its payment runs.
class SpellCastBuildingSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<SpellCastTick>(); }
  void OnUpdate() override;

 private:
  void EndPeriod(Entity caster, SpellCastTick& cast);
  void BlockPlayerCasting(Entity ent);
  void UnblockPlayerCasting(Entity ent);
  void BuyBuilding(Entity target);

  Ecs::Filter filter;
};

}  // namespace Source::Scripts::inline System::inline Buildings
