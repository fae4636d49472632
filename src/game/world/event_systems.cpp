/*
 * Clears events away: OnInit pairs a filter with a pool for each event type, and each OnUpdate
 * deletes the event from every entity its filter finds.
 */
#include "game/world/event_systems.h"

namespace Source::Scripts::inline System {

template <class... T>
void DestroyEventSystem::AddFilter() {
  (filtersPools.emplace_back(eventWorld().Filter<T>(), &eventWorld().PoolOf<T>()), ...);
}

void DestroyEventSystem::OnInit() {
  // An event type left off this list is not deleted here, so its readers could meet it again next
  // frame.
  AddFilter<DamageEvent, HitEvent, LootEvent, PlayerDataChangedEvent, LevelMismatchEvent, ZoneEnterEvent,
            ZoneExitEvent, ResGiveEvent, ResGetEvent, BuildingBoughtEvent, OpenUpgradesEvent,
            PickArtefactEvent, AnalyticsEvent, ShotEvent, KnockbackEvent, DoorTouchEvent, LoadSceneAsyncEvent,
            PlayerGetResEvent, FoundCharEvent>();
}

void DestroyEventSystem::OnUpdate() {
  for (const auto& [filter, events] : filtersPools) {
    for (Entity event : filter) events->Delete(event);
  }
}

}  // namespace Source::Scripts::inline System
