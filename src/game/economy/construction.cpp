/*
 * Buildings rise here in two ways that meet in RaiseLevel, which saves the new level and announces
 * it. BuyBuildingSystem takes stock from the payer as a batch leaves and saves what is still due,
 * but refreshes the shown cost only when the batch lands. SpellCastBuildingSystem is driven by a
 * SpellCastTick: its first update locks the player, and the end of the last period, or a respawn,
 * frees the player and deletes the tick.
 */
#include "game/economy/construction.h"

#include <algorithm>

#include "game/presentation/animation_view.h"
#include "game/world/base_view.h"
#include "game/world/building_views.h"
#include "game/world/player_controls.h"

namespace Source::Scripts::inline System::inline Buildings {
namespace {

// Levels are saved under the position() of the scene object, the same key that OnGive uses for
// costs.
void RaiseLevel(Pools& pool, LevelPlayerData& saved, Entity building) {
  saved.BuildingLevels[pool.ObjectOf(building).position()] = ++pool.Level.Edit(building).Value;
  pool.BuildingBoughtEvent.Raise({building});
}

}  // namespace

void BuyBuildingSystem::OnInit() {
  TransferSystem::OnInit();
  filterBuilding = world().Filter<Building>();
  ClearAllCosts();
}

void BuyBuildingSystem::ClearAllCosts() {
  for (Entity building : filterBuilding) ClearCosts(building);
}

// The building gets a fresh list before entries are erased, because OnGive later pays that list
// down in place.
void BuyBuildingSystem::ClearCosts(Entity ent) {
  Price& costs = pool().Building.Edit(ent).Costs;
  costs = Price::Make(*costs);
  std::erase_if(*costs, [](Cost cost) { return cost.Count <= 0; });
}

void BuyBuildingSystem::OnGive(ResGiveEvent& batch) {
  if (batch.ResActionType != ResActionType::BUY) return;
  const Price& costs = pool().Building.Get(batch.Target).Costs;
  if (costs->empty()) return pool().ResGiverTick.Delete(batch.Sender);

  Cost& due = costs->front();
  int& stock = Stock(batch.Sender, due.Type);
  batch.ResType = due.Type;
  // The smallest of the three wins: a batch of 10 against 4 due and 7 in stock becomes 4, which
  // settles the entry and removes it.
  batch.Count = std::min({batch.Count, due.Count, stock});
  stock -= batch.Count;
  due.Count -= batch.Count;
  if (due.Count == 0) costs->erase(costs->begin());

  LevelPlayerData& saved = player->CurrentLevelData();
  saved.BuildingCosts[pool().ObjectOf(batch.Target).position()] = costs;
  if (costs->empty()) {
    RaiseLevel(pool(), saved, batch.Target);
  } else {
    // At once, or a payer whose last stone settled one entry would count as dry before the next.
    pool().ResGiverTick.Edit(batch.Sender).ResType = costs->front().Type;
  }
  pool().PlayerDataChangedEvent.Raise();
}

void BuyBuildingSystem::OnLand(const ResGetEvent& batch) {
  if (batch.ResActionType != ResActionType::BUY) return;
  // Costs were reduced at the give, so the number shown here may already include batches still in
  // the air.
  pool().BuildingView.Get(batch.Target).Value->SetCost(*pool().Building.Get(batch.Target).Costs);
}

void SpellCastBuildingSystem::OnUpdate() {
  for (Entity caster : filter) {
    SpellCastTick& cast = pool().SpellCastTick.Edit(caster);
    if (std::exchange(cast.IsAdded, false)) BlockPlayerCasting(caster);

    if (pool().RespawningTick.Has(caster)) {
      UnblockPlayerCasting(caster);
    } else if (cast.Time > 0) {
      cast.Time -= App().time.delta;
    } else {
      EndPeriod(caster, cast);
    }
  }
}

void SpellCastBuildingSystem::EndPeriod(Entity caster, SpellCastTick& cast) {
  const Building& building = pool().Building.Get(cast.Target);
  if (pool().LevelRequired.Has(cast.Target) && pool().Ups.Has(caster)) {
    // Staff levels are stored from 0 and required from 1: a stored 2 counts as 3 and fells a wall
    // that requires 3.
    if (pool().Ups.Get(caster).Value[UpType::STAFF] + 1 >= pool().LevelRequired.Get(cast.Target).Value) {
      BuyBuilding(cast.Target);
    } else {
      pool().LevelMismatchEvent.Raise({cast.Target});
    }
  } else if (building.Type == BuildingType::MAGIC_BRIDGE && !building.Costs->empty() &&
             pool().ResGiverTick.Has(caster)) {
    // Returning here keeps the pose and the tick for another period while the bridge is still
    // being paid.
    cast.Time = config->SpellCastTime;
    return;
  }
  // This comes last because it deletes the tick that cast refers to.
  UnblockPlayerCasting(caster);
}

void SpellCastBuildingSystem::BlockPlayerCasting(Entity ent) {
  TakeControls(*game->Joystick);
  GetOrCreateRef(pool().CantMove, ent);
  game->PlayerView->ToggleStaff(true);
  AnimationView& animation = *pool().Anim.Get(ent).Value;
  animation.Play("Cast");
  animation.BlockAnim = true;
}

void SpellCastBuildingSystem::UnblockPlayerCasting(Entity ent) {
  pool().Anim.Get(ent).Value->BlockAnim = false;
  pool().SpellCastTick.Delete(ent);
  game->PlayerView->ToggleStaff(false);
  ReturnControls(*game->Joystick);
  pool().CantMove.Delete(ent);
}

void SpellCastBuildingSystem::BuyBuilding(Entity target) {
  RaiseLevel(pool(), player->CurrentLevelData(), target);
  pool().PlayerDataChangedEvent.Raise();
}

}  // namespace Source::Scripts::inline System::inline Buildings
