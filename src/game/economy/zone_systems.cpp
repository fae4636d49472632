/*
 * Turns visits to building pads into resource transfers and timed holds, and paces the transfers.
 * ZoneActionSystem answers enter and exit events by adding or deleting ResGiverTick and
 * ZoneActivationTick components. ResGiveTickSystem then works through the ResGiverTick components
 * it finds, so deleting one stops its transfer. A batch raises ResGiveEvent when it is sent and
 * ResGetEvent when its model lands, so its two ends are reported at different times.
 */
#include "game/economy/zone_systems.h"

#include <algorithm>

#include "game/world/building_views.h"
#include "game/world/flying_model.h"

namespace Source::Scripts::inline System {
namespace {

// Times are in seconds.
constexpr float kFirstInterval = 0.1f;
/// For trades, so that crossing the pad by accident costs little.
constexpr float kFirstTradeInterval = 0.3f;
// Applied after each batch: 0.1 s becomes 0.095 and then 0.09025. A transfer that starts at 0.1 s
// drops below kRushInterval after 45 batches.
constexpr float kIntervalShrink = 0.95f;
/// Below this interval the models fly faster too.
constexpr float kRushInterval = 0.01f;
constexpr float kFlightTime = 0.25f, kRushFlightTime = 0.1f;
constexpr float kLaunchScatter = 0.5f;

// `giveTime` is how long the transfer has run, not the time since its last batch: 0.9 s gives 1
// unit, 1.5 s gives 5, and 2 s or more gives 10.
int BatchSize(float giveTime) { return giveTime < 1 ? 1 : giveTime < 2 ? 5 : 10; }

bool IsMagic(BuildingType type) {
  return type == BuildingType::MAGIC_WALL || type == BuildingType::MAGIC_BRIDGE;
}

}  // namespace

void ZoneActionSystem::OnInit() {
  filterEnter = eventWorld().Filter<ZoneEnterEvent>();
  filterExit = eventWorld().Filter<ZoneExitEvent>();
  filterHold = world().Filter<ZoneActivationTick>();
}

void ZoneActionSystem::OnUpdate() {
  for (Entity event : filterEnter) {
    const auto [visitor, building] = pool().ZoneEnterEvent.Get(event);
    if (visitor == game->PlayerEntity) {
      PlayerEnters(building);
    } else if (pool().Helper.Has(visitor) && pool().Storage.Has(building)) {
      StartTransfer(visitor, building, ResActionType::STORE, pool().Storage.Get(building).ResType);
    }
  }
  // Exits follow entries, so a visitor who enters and leaves a pad within one update ends with
  // nothing running. Holds come last, after an exit has had the chance to cancel them.
  for (Entity event : filterExit) {
    const auto [visitor, building] = pool().ZoneExitEvent.Get(event);
    Leave(visitor, building);
  }
  RunHolds();
}

// The first matching case wins, so a building at level 0 starts only a payment or a hold, whatever
// other components it has. For TAKE the building is the giver; otherwise the player is.
void ZoneActionSystem::PlayerEnters(Entity building) {
  using enum ResActionType;
  if (!pool().Building.Has(building) || !pool().Level.Has(building)) return;
  const Entity visitor = game->PlayerEntity;

  if (pool().Level.Get(building).Value == 0) {
    IsMagic(pool().Building.Get(building).Type) ? StartHold(building) : StartPayment(visitor, building);
  } else if (pool().Converter.Has(building)) {
    StartTransfer(visitor, building, CONVERT, pool().Converter.Get(building).In.Type);
  } else if (pool().Exchanger.Has(building)) {
    StartTransfer(visitor, building, EXCHANGE, pool().Exchanger.Get(building).In.Type);
  } else if (pool().Storage.Has(building)) {
    StartTransfer(building, visitor, TAKE, pool().Storage.Get(building).ResType);
  } else if (pool().Upgrader.Has(building)) {
    StartHold(building);
  } else {
    StartTransfer(visitor, building, BUY, ResType::STONE);
  }
}

// A transfer sits on its giver, so a visitor's own is deleted directly, while a TAKE has to be
// looked up on the building. The target check keeps the player's TAKE running when a helper leaves
// the same storage.
void ZoneActionSystem::Leave(Entity visitor, Entity building) {
  pool().ZoneActivationTick.Delete(visitor);
  pool().ResGiverTick.Delete(visitor);
  if (pool().ResGiverTick.Get(building).Target == visitor) pool().ResGiverTick.Delete(building);
}

void ZoneActionSystem::StartTransfer(Entity giver, Entity receiver, ResActionType action, ResType resType) {
  if (pool().ResGiverTick.Has(giver)) return;
  const bool isTrade = action == ResActionType::CONVERT || action == ResActionType::EXCHANGE;
  pool().ResGiverTick.Add(giver,
                          {receiver, action, resType, 0, isTrade ? kFirstTradeInterval : kFirstInterval, 0});
}

void ZoneActionSystem::StartPayment(Entity payer, Entity building) {
  const Price& costs = pool().Building.Get(building).Costs;
  if (!costs->empty()) StartTransfer(payer, building, ResActionType::BUY, costs->front().Type);
}

void ZoneActionSystem::StartHold(Entity building) {
  GetOrCreateRef(pool().ZoneActivationTick, game->PlayerEntity) = {building, config->ZoneActivationTime};
}

void ZoneActionSystem::RunHolds() {
  // The fill is set afresh in each update, so it goes with its hold however that ends.
  if (filling) std::exchange(filling, {})->SetZoneFill(0);

  for (Entity visitor : filterHold) {
    ZoneActivationTick& hold = pool().ZoneActivationTick.Edit(visitor);
    if (hold.Time > 0) {
      filling = pool().BuildingView.Get(hold.Target).Value;
      // Time counts down, so the fill rises from 0: with a quarter of the time left it is 0.75.
      filling->SetZoneFill(1 - hold.Time / config->ZoneActivationTime);
      hold.Time -= App().time.delta;
    } else {
      Activate(visitor, hold.Target);
      pool().ZoneActivationTick.Delete(visitor);
    }
  }
}

void ZoneActionSystem::Activate(Entity visitor, Entity building) {
  const BuildingType type = pool().Building.Get(building).Type;
  if (!IsMagic(type)) return pool().OpenUpgradesEvent.Raise({building});

  GetOrCreateRef(pool().SpellCastTick, visitor) = {true, config->SpellCastTime, building};
  if (type == BuildingType::MAGIC_BRIDGE) {
    // StartTransfer would ignore the payment while an earlier transfer still sits on the visitor.
    pool().ResGiverTick.Delete(visitor);
    StartPayment(visitor, building);
  }
}

void ResGiveTickSystem::OnUpdate() {
  const float delta = App().time.delta;
  for (Entity giver : filter) {
    ResGiverTick& tick = pool().ResGiverTick.Edit(giver);
    // An update either adds time or sends a batch, so a transfer sends at most one batch in two
    // updates, however short its interval. From there only larger batches speed it up.
    if (tick.CurTime < tick.MaxTime) {
      tick.CurTime += delta;
      tick.GiveTime += delta;
      continue;
    }

    // A due batch of 5 with 3 left in stock sends 3. An empty stock ends the transfer.
    const int count = std::min(BatchSize(tick.GiveTime), pool().Inventory.Get(giver).Value[tick.ResType]);
    // A player who dies on a storage's pad never steps off it.
    if (count <= 0 || pool().RespawningTick.Has(tick.Target)) {
      pool().ResGiverTick.Delete(giver);
      continue;
    }
    pool().ResGiveEvent.Raise({giver, tick.Target, tick.ResActionType, tick.ResType, count});
    ResFlyAnimation(tick.ResType, giver, tick.Target, tick.MaxTime, count);
    tick.CurTime = 0;
    tick.MaxTime *= kIntervalShrink;
    tick.GiveTime += delta;
  }
}

void ResGiveTickSystem::ResFlyAnimation(ResType resType, Entity fromEnt, Entity toEnt, float timeK,
                                        int count) {
  const ResGetEvent batch{fromEnt, toEnt, pool().ResGiverTick.Get(fromEnt).ResActionType, resType, count};
  // The batch is captured by value because it is needed at the landing, when the giver's tick may
  // already be gone.
  FlyModel(config->ResLoot.at(resType), pool().ObjectOf(fromEnt), kLaunchScatter, pool().ObjectOf(toEnt),
           timeK < kRushInterval ? kRushFlightTime : kFlightTime,
           [this, batch](SceneObject& model) { OnResourceLanded(model, batch); });
}

void ResGiveTickSystem::OnResourceLanded(SceneObject& model, const ResGetEvent& batch) {
  model.Destroy();
  pool().ResGetEvent.Raise(batch);
}

}  // namespace Source::Scripts::inline System
