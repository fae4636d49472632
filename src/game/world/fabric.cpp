/*
 * Turns scene objects into entities and merges the saved game into them. InitView first drops an
 * object saved as destroyed, then creates the entity and runs the Add steps in a fixed order,
 * because later steps read what earlier ones put in the pools. AddBuilding edits the Level from
 * AddStats, and AddInventory asks for the roles that AddBuildingRoles gave. Positions serve as
 * keys into the saved level, so an object must still stand at its original place when it is
 * converted.
 */
#include "game/world/fabric.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "game/presentation/animation_view.h"
#include "game/presentation/feedback_views.h"
#include "game/world/authoring_views.h"
#include "game/world/building_views.h"
#include "game/world/entity_views.h"
#include "game/world/player_stats.h"
#include "game/world/trigger_views.h"

namespace Source::Scripts::inline System {
namespace {

/// Seconds after which a stone falls back while its pillar is unbuilt.
constexpr float kPillarStoneRespawnTime = 1;

/// Copies what was saved into the live map, which then takes the saved one's place.
template <class Map>
void TakeOver(Shared<Map>& saved, const Shared<Map>& live) {
  // Saved values win, and keys found only in the live map keep their defaults: live {A: 0, B: 0}
  // with saved {A: 5} gives {A: 5, B: 0}. In a new game there may be nothing saved, and the live
  // map stays as it is.
  if (saved) {
    for (const auto& [key, value] : saved) live[key] = value;
  }
  // Must follow the copy, since it drops the old saved map. From here on both handles name one
  // map.
  saved = live;
}

// False for an empty list as well as for one whose counts are all 0.
bool AnythingOwed(const std::vector<Cost>& costs) {
  return std::ranges::any_of(costs, [](Cost cost) { return cost.Count > 0; });
}

}  // namespace

Entity Fabric::InitView(BaseView& baseView) {
  SceneObject& object = baseView.object();
  // Checked before an entity exists, so a destroyed object leaves nothing behind in the pools.
  if (const auto* view = object.Find<RespawnableView>(); view && IsNonRespDestroyed(*view)) {
    object.DestroyNow();
    return kNoEntity;
  }
  // A helper house may have converted its ore already, and the second visit then returns the same
  // entity. The player's entity is 0, which this test cannot tell from an unconverted view, so the
  // player must be passed only once.
  if (baseView.Entity != 0) return baseView.Entity;

  const Entity entity = baseView.Entity = world.NewEntity();
  // Comes before the Add steps because AddLife reads the view back from this pool.
  pool.View.Add(entity, {baseView});
  pool.Dir.Add(entity, {object.forward()});
  AddStats(entity, object);
  if (object.Find<UpsView>()) AddUps(entity);
  AddLife(entity, object);
  if (auto* view = object.Find<BuildingView>()) AddBuilding(entity, *view);
  AddBuildingRoles(entity, object);
  if (object.Find<InventoryView>()) AddInventory(entity, object.position());
  AddViews(entity, object);

  // Comes last, because the Add steps take their values from these views.
  for (const auto& behaviour : object.behaviours()) {
    if (auto* view = dynamic_cast<DestroyOnInitView*>(behaviour.get())) view->Destroy();
  }
  return entity;
}

bool Fabric::IsNonRespDestroyed(const RespawnableView& respawnableView) const {
  // An object that can respawn is never treated as destroyed for good, whatever the save holds for
  // its position.
  return !respawnableView.CanRespawn &&
         playerData.CurrentLevelData().IsDestroyed(respawnableView.object().position());
}

void Fabric::AddStats(Entity entity, const SceneObject& object) {
  if (const auto* view = object.Find<InteractableView>()) {
    pool.Inter.Add(entity, {view->Type});
    if (!IsPassive(view->Type)) pool.AttackTriggerers.Add(entity);
  }
  if (const auto* view = object.Find<MaxSpeedView>()) pool.MaxSpeed.Add(entity, {view->Value});
  if (const auto* view = object.Find<HpView>()) {
    pool.Hp.Add(entity, {static_cast<float>(view->Value), static_cast<float>(view->Value)});
  }
  if (const auto* view = object.Find<DamageView>()) pool.Damage.Add(entity, {view->Value});
  if (const auto* view = object.Find<MineDamageView>()) pool.MineDamage.Add(entity, {view->Value});
  if (const auto* view = object.Find<ArmorView>()) pool.Armor.Add(entity, {view->Value});
  if (const auto* view = object.Find<AttackSpeedView>()) pool.AttackSpeed.Add(entity, {view->Value});
  if (const auto* view = object.Find<LevelView>()) pool.Level.Add(entity, {view->Value});
  if (const auto* view = object.Find<BombTickView>()) {
    pool.Bomb.Add(entity);
    pool.BombTick.Add(entity, view->BombTick);
  }
  if (const auto* view = object.Find<RangedDamagerView>()) pool.Ranged.Add(entity, {view->BulletSP});
}

void Fabric::AddUps(Entity entity) {
  // The copy is a handle to the component's own map, so filling it fills the component.
  const UpLevels levels = pool.Ups.Add(entity).Value;
  if (entity != gameData.PlayerEntity) playerData.Ups = {};
  TakeOver(playerData.Ups, levels);
  if (pool.ObjectOf(entity).Get<InteractableView>().Type != InteractibleType::PLAYER) return;
  for (const auto& [type, level] : levels) SetUpLevel(pool, config, entity, type, level);
}

void Fabric::AddLife(Entity entity, const SceneObject& object) {
  if (const auto* view = object.Find<LootableView>()) {
    pool.Lootable.Add(entity, {view->resType, view->Count, view->Count, 0});
  }
  if (auto* view = object.Find<LevelRequiredView>()) {
    pool.LevelRequired.Add(entity, {view->LevelRequired});
    pool.LevelView.Add(entity, {view});
  }
  // An object that cannot respawn gets no component here. Pillar stones are such objects, and
  // AddPillar gives them theirs.
  if (const auto* view = object.Find<RespawnableView>(); view && view->CanRespawn) {
    pool.Respawnable.Add(entity, {view->RespawnTime, object.position()});
  }
  if (const auto* view = object.Find<RespawnClearPlaceConditionView>()) {
    std::vector<Vec3>& places = pool.RespCond.Add(entity).Places;
    for (const Ref<SceneObject> place : view->PlacesToClear) {
      // One that is gone was destroyed for good, so its place is clear.
      if (place) places.push_back(place->position());
    }
    // An object that can respawn starts inactive, and one that cannot starts active.
    pool.View.Get(entity).Value->ToggleRespawnable(!object.Get<RespawnableView>().CanRespawn);
  }
  if (const auto* view = object.Find<HpRegenView>()) {
    pool.HpRegen.Add(entity, {static_cast<float>(view->ValuePerSecond), view->Delay});
  }
}

void Fabric::AddBuilding(Entity entity, BuildingView& view) {
  LevelPlayerData& saved = playerData.CurrentLevelData();
  const Vec3 key = view.object().position();

  // The component must exist already, so a building needs a LevelView.
  int& level = pool.Level.Edit(entity).Value;
  // try_emplace keeps a level that is already saved and otherwise stores the designer's. With a
  // designer's level of 0, a saved 2 gives 2, and no entry gives 0 and saves it.
  level = saved.BuildingLevels.try_emplace(key, level).first->second;

  Price& savedPrice = saved.BuildingCosts[key];
  // An unbuilt building with nothing left to pay contradicts its price. If level 0 is saved with a
  // count of 0 and the designer asks for 10, the saved price is dropped and 10 is used. A building
  // that the designer made free passes, since its own Costs owe nothing.
  if (savedPrice && level == 0 && !AnythingOwed(*savedPrice) && AnythingOwed(view.Costs)) {
    Log::Error("The saved game has {} unbuilt with nothing to pay; using its full price",
               view.object().Path());
    savedPrice = {};
  }
  const Price price = Price::Make(savedPrice ? *savedPrice : view.Costs);
  if (!savedPrice) savedPrice = price;

  pool.BuildingView.Add(entity, {view});
  pool.Building.Add(entity, {view.BuildingType, price});
  // No effect is played, as this restores a state and does not report a purchase.
  view.SetByLevel(level, false);
  view.SetCost(*price);
  if (auto* wall = dynamic_cast<FallingBuildingView*>(&view)) {
    // A falling wall must therefore carry a LevelRequiredView.
    wall->SetReqStaff(view.object().Get<LevelRequiredView>().LevelRequired);
  }
}

void Fabric::AddBuildingRoles(Entity entity, const SceneObject& object) {
  if (auto* view = object.Find<UpgraderView>()) {
    pool.UpgraderView.Add(entity, {view});
    pool.Upgrader.Add(entity, {view->ArtefactTarget, -1});
  }
  if (auto* view = object.Find<ConverterView>()) {
    pool.ConverterView.Add(entity, {view});
    pool.Converter.Add(entity, {view->In, view->Out, view->Time});
  }
  if (const auto* view = object.Find<PillarView>()) AddPillar(entity, *view);
  if (const auto* view = object.Find<ObstacleOwnerView>()) pool.ObstacleOwner.Add(entity, {view->Obstacles});
  if (const auto* view = object.Find<StorageView>()) {
    pool.Storage.Add(entity, {view->ResType, view->MaxCount});
  }
  if (const auto* view = object.Find<HelperHouseView>()) {
    HelperHouse& house = pool.HelperHouse.Add(entity, {view->HelperSpawnPlace, view->Positions});
    for (const Ref<BaseView> ore : view->TargetOres) {
      // Converts the ore now if its turn has not come yet. A missing or destroyed ore still takes
      // a slot, so the indices match those of TargetOres.
      house.TargetOreEnts.push_back(ore ? InitView(*ore) : kNoEntity);
    }
  }
  if (const auto* view = object.Find<GameObjectsOwnerView>()) {
    pool.GameObjectsOwner.Add(entity, {view->GameObjects});
  }
  if (const auto* view = object.Find<AdditionalHelperBuildingView>()) {
    // Reads the entity without converting the house. If the house came later in the hierarchy,
    // this would be 0, which is the player.
    pool.AdditionalHelperBuilding.Add(entity, {view->BaseView->Entity});
  }
  if (const auto* view = object.Find<ExchangerView>()) pool.Exchanger.Add(entity, {view->In, view->Out});
  if (auto* view = object.Find<FoundCharBuildingView>()) pool.FoundCharBuilding.Add(entity, {view});
  if (const auto* view = object.Find<FoundCharView>()) pool.FoundChar.Add(entity, {view->Value});
  if (const auto* view = object.Find<PortalView>()) pool.Portal.Add(entity, {view->ToSceneNumber});
}

void Fabric::AddPillar(Entity entity, const PillarView& view) {
  Pillar& pillar = pool.Pillar.Add(entity);
  for (const Ref<BaseView> stone : view.Stones) {
    // Stones that are gone for good are left out, so StonesToCover holds only those still
    // standing. The stones must have been converted before the pillar, because their Entity is
    // read below.
    if (!stone || IsNonRespDestroyed(stone->object().Get<RespawnableView>())) continue;
    pool.Respawnable.Add(stone->Entity, {kPillarStoneRespawnTime, stone->object().position()});
    pool.ActiveObjectOnDeath.Add(stone->Entity, {entity});
    pillar.StonesToCover.push_back(stone->Entity);
  }
}

void Fabric::AddInventory(Entity entity, Vec3 key) {
  // An entity with none of the roles below keeps a stock that is not tied to the save.
  const ResCounts stock = pool.Inventory.Add(entity).Value;
  if (entity == gameData.PlayerEntity) {
    TakeOver(playerData.PlayerInventory, stock);
  } else if (pool.Converter.Has(entity) || pool.Exchanger.Has(entity)) {
    // A trade does not outlast the level: what was waiting, or in flight, goes back to the player.
    if (const ResCounts waiting =
            std::exchange(playerData.CurrentLevelData().ConverterInventories[key], stock)) {
      // With 3 waiting and 5 held, the player ends with 8. The exchange has already put this
      // level's fresh stock in the save, so the same goods are not returned twice.
      for (const auto& [type, count] : waiting) playerData.PlayerInventory[type] += count;
    }
  } else if (pool.Upgrader.Has(entity)) {
    // Keyed by building type and held outside the level's data, so the stock of an upgrader
    // carries over to the same type in another level.
    TakeOver(playerData.UpgraderInventories[pool.Building.Get(entity).Type], stock);
  }
}

// These components refer to the views themselves and not to copied values, so the views have to
// stay on the object.
void Fabric::AddViews(Entity entity, const SceneObject& object) {
  if (auto* body = object.Find<RigidBody>()) pool.Rb.Add(entity, {body});
  if (auto* view = object.Find<AnimationView>()) pool.Anim.Add(entity, {view});
  if (auto* view = object.Find<ModelChangerView>()) pool.ModelChangerComponent.Add(entity, {view});
  if (auto* view = object.Find<PulsingView>()) pool.PulsingViewComponent.Add(entity, {view});
  if (const auto* view = object.Find<HpBarView>()) pool.HpView.Add(entity, {view->HpBarUIView});
  if (auto* view = object.Find<CounterView>()) pool.CounterView.Add(entity, {view});
}

}  // namespace Source::Scripts::inline System
