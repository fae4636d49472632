/*
 * Records the places of things that died for good in the player's level data, and announces each
 * with a PlayerDataChangedEvent. That event makes the second system test the hidden objects that
 * wait for such places. Saving reads the object and components of the dead, so it has to run
 * before DestroyDeadSystem deletes them.
 */
#include "game/creatures/destroyed_objects.h"

#include <algorithm>

namespace Source::Scripts::inline System::inline Move {

void SaveDestroyedNonRespawnablesSystem::OnInit() {
  filter = world().Filter<DeadTag, Interactable>(Without<Respawnable>());
  filterFoundChar = world().Filter<DeadTag, FoundChar>();
}

void SaveDestroyedNonRespawnablesSystem::OnUpdate() {
  for (Entity dead : filter) {
    const InteractibleType type = pool().Inter.Get(dead).Value;
    if (IsPassive(type)) SaveToPlayer(pool().ObjectOf(dead).position());
    // An enemy may die far from its post, so the post is saved and not the place of death.
    if (type == InteractibleType::ENEMY) SaveToPlayer(pool().SpawnPosition.Get(dead).Value);
    pool().PlayerDataChangedEvent.Raise();
  }
  for (Entity found : filterFoundChar) {
    SaveToPlayer(pool().ObjectOf(found).position());
    pool().PlayerDataChangedEvent.Raise();
  }
}

void CheckRespawnablesConditionSystem::OnInit() {
  filter = world().Filter<Hp, Respawnable, RespawnClearPlaceCondition>();
  eventFilter = eventWorld().Filter<PlayerDataChangedEvent>();
}

void CheckRespawnablesConditionSystem::Check() {
  const auto isCleared = [&saved = player->CurrentLevelData()](Vec3 place) {
    return saved.IsDestroyed(place);
  };
  for (Entity waiting : filter) {
    if (!std::ranges::all_of(pool().RespCond.Get(waiting).Places, isCleared)) continue;
    pool().RespCond.Delete(waiting);
    // With no time left, the next pass of RespawnTickSystem brings the object back.
    pool().RespawningTick.Add(waiting, {0});
  }
}

}  // namespace Source::Scripts::inline System::inline Move
