/*
 * Hands the world's behaviour and system types to the Registry in groups: entity roots, designer
 * values, links between objects, triggers, buildings, and finally systems.
 */
#include "game/behaviours.h"
#include "game/world/authoring_views.h"
#include "game/world/building_views.h"
#include "game/world/entity_views.h"
#include "game/world/event_systems.h"
#include "game/world/level_change.h"
#include "game/world/loading_systems.h"
#include "game/world/trigger_system.h"
#include "game/world/trigger_views.h"

void RegisterWorld(Registry& registry) {
  registry.Add<BaseView, PlayerView, Backpack, SceneLevelView>();
  // Every final view of authoring_views.h is in this group, and a new one belongs here too.
  // DestroyOnInitView and the SingleValueView template are left out, as they serve only as bases.
  registry.Add<InteractableView, MaxSpeedView, HpView, DamageView, MineDamageView, ArmorView, AttackSpeedView,
               UpsView, LootableView, LevelView, RespawnableView, RespawnClearPlaceConditionView, HpRegenView,
               InventoryView, BombTickView, PortalView>();
  registry.Add<PillarView, ObstacleOwnerView, StorageView, HelperHouseView, GameObjectsOwnerView,
               AdditionalHelperBuildingView, FoundCharView, HpBarView>();
  registry.Add<TriggerListenerComponent, DamagerAnimationView, DamagerView, RangedDamagerView,
               FollowTriggerView, ZoneTriggererView, MineTriggererView>();
  // BuildingView is listed beside its two subclasses because it is also used as it is, for
  // buildings that need no animation or fall.
  registry.Add<ZoneView, BuildingView, AnimatorBuildingView, FallingBuildingView, ConverterView,
               ExchangerView, UpgraderView, FoundCharBuildingView, CounterView, CounterUIView>();
  registry.Add<PreCutsceneLoadingSystem, EcsLoadingSystem, PlayerLoadingSystem, LevelLoadingSystem,
               DestroyDisabledLevelsSystem, LastLoadingSystem, LevelManager, PlayerPrefManager>();
  registry.Add<TriggerSystem, LoadingUIScreen, LoadingSceneAsyncSystem, EcsDebugSystem, DestroyEventSystem>();
}
