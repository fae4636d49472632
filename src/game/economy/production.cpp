/*
 * Stock changes hands when a batch leaves, and most of the effects wait for its landing: a
 * converter starts, an exchanger pays, a storage shows its new count. A running converter is
 * marked by its ConverterTick, which PutToConverterSystem adds and ConverterTickSystem counts
 * down, pays from and removes.
 */
#include "game/economy/production.h"

#include <algorithm>

#include "game/services/iron_source_loader.h"
#include "game/world/building_views.h"

namespace Source::Scripts::inline System {
namespace {

void PayPlayer(Pools& pool, PlayerData& player, ResType type, int count) {
  player.PlayerInventory[type] += count;
  pool.PlayerDataChangedEvent.Raise();
  pool.PlayerGetResEvent.Raise({type});
}

}  // namespace

void PutToConverterSystem::OnGive(ResGiveEvent& batch) {
  if (batch.ResActionType != ResActionType::CONVERT) return;
  MoveStock(batch);
  pool().PlayerDataChangedEvent.Raise();
}

// The landing of a batch that finds the converter running adds no second tick, so the current
// period is not restarted.
void PutToConverterSystem::OnLand(const ResGetEvent& batch) {
  if (batch.ResActionType != ResActionType::CONVERT) return;
  const Converter& recipe = pool().Converter.Get(batch.Target);
  if (!pool().ConverterTick.Has(batch.Target) && Stock(batch.Target, recipe.In.Type) >= recipe.In.Count) {
    pool().ConverterTick.Add(batch.Target, {recipe.Time});
    pool().ConverterView.Get(batch.Target).Value->ToggleConversion(true);
  }
  pool().PlayerDataChangedEvent.Raise();
}

void PutTakeStorageSystem::OnInit() {
  TransferSystem::OnInit();
  for (Entity storage : world().Filter<Storage, CounterViewComponent>()) UpdateStorageUI(storage);
}

void PutTakeStorageSystem::OnGive(ResGiveEvent& batch) {
  if (batch.ResActionType == ResActionType::STORE) {
    Store(batch);
  } else if (batch.ResActionType == ResActionType::TAKE) {
    MoveStock(batch);
    IronSourceLoader::instance()->ShowInter();
    UpdateStorageUI(batch.Sender);
  }
}

// The batch is a copy, so the event keeps its original count. With a limit of 20, 18 stored and a
// helper holding 12, a batch of 5 grows to 12: the helper drops to 0, the storage reaches 30 and
// is cut back to 20.
void PutTakeStorageSystem::Store(ResGiveEvent batch) {
  const int limit = pool().Storage.Get(batch.Target).MaxCount;
  int& stored = Stock(batch.Target, batch.ResType);
  // A helper always leaves with empty hands: what does not fit is spilled.
  if (stored < limit && stored + batch.Count > limit) batch.Count = Stock(batch.Sender, batch.ResType);
  MoveStock(batch);
  stored = std::min(stored, limit);
}

void PutTakeStorageSystem::OnLand(const ResGetEvent& batch) {
  if (batch.ResActionType == ResActionType::STORE) UpdateStorageUI(batch.Target);
  if (batch.ResActionType == ResActionType::TAKE) pool().PlayerDataChangedEvent.Raise();
}

void PutTakeStorageSystem::UpdateStorageUI(Entity ent) {
  const Storage& storage = pool().Storage.Get(ent);
  pool().CounterView.Get(ent).Value->CounterUIView->SetText(Stock(ent, storage.ResType), storage.MaxCount);
}

void ExchangerSystem::OnGive(ResGiveEvent& batch) {
  if (batch.ResActionType != ResActionType::EXCHANGE) return;
  MoveStock(batch);
  pool().PlayerDataChangedEvent.Raise();
}

void ExchangerSystem::OnLand(const ResGetEvent& batch) {
  if (batch.ResActionType != ResActionType::EXCHANGE) return;
  const Exchanger& rate = pool().Exchanger.Get(batch.Target);
  // The input was stocked at the give and is used up here. A batch of 5 at an Out.Count of 3 pays
  // 15.
  Stock(batch.Target, rate.In.Type) -= batch.Count;
  PayPlayer(pool(), *player, rate.Out.Type, batch.Count * rate.Out.Count);
}

void ConverterTickSystem::OnUpdate() {
  for (Entity converter : filter) {
    const Converter& recipe = pool().Converter.Get(converter);
    float& timeLeft = pool().ConverterTick.Edit(converter).Value;
    int& stock = pool().Inventory.Edit(converter).Value[recipe.In.Type];
    if (timeLeft > 0) {
      timeLeft -= App().time.delta;
    } else {
      // The stock covers this, because a tick is added only with enough for one recipe and is
      // removed below as soon as that no longer holds.
      stock -= recipe.In.Count;
      PayPlayer(pool(), *player, recipe.Out.Type, recipe.Out.Count);
      timeLeft += recipe.Time;  // the overrun comes off the next period
    }

    ConverterView& view = *pool().ConverterView.Get(converter).Value;
    const bool working = stock >= recipe.In.Count;
    // With a period of 4 and 1 left the bar stands at 0.75. The clamp is for a timeLeft that has
    // dipped below zero and is paid out only at the next update.
    view.UpdateProgressBar(working ? Clamp01(1 - timeLeft / recipe.Time) : 0, stock);
    if (!working) {
      // Any time left goes with the tick; the next start gets a full period.
      pool().ConverterTick.Delete(converter);
      view.ToggleConversion(false);
    }
  }
}

}  // namespace Source::Scripts::inline System
