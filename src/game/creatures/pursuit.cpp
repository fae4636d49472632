/*
 * The components an entity holds carry the state of a chase. FollowTarget means that it is on,
 * CantMove that the enemy stands still in it, and FollowPosition, set from SpawnPosition, that the
 * enemy walks home. A countdown that has run out and a dead target both lead to SendHome, while
 * reach alone only adds and removes CantMove.
 */
#include "game/creatures/pursuit.h"

namespace Source::Scripts::inline System::inline Move {
namespace {

/// The enemy may be on its way already: its target can die while its DeagroTick runs.
void SendHome(Pools& pool, Entity enemy) {
  GetOrCreateRef(pool.FollowPosition, enemy).Value = pool.SpawnPosition.Get(enemy).Value;
  // The enemy may be standing to fight. Once FollowTarget is gone EnemiesFollowSystem no longer
  // visits it, so nothing there would lift the stop.
  pool.CantMove.Delete(enemy);
}

}  // namespace

void DeagroTickSystem::OnUpdate() {
  for (Entity enemy : filter) {
    float& timeLeft = pool().DeagroTick.Edit(enemy).Value;
    if (timeLeft > 0) {
      // The chase outlives the update that uses up the time: with 0.01 left and a frame of 0.02
      // this stores -0.01, and the next update ends it.
      timeLeft -= App().time.delta;
      continue;
    }
    pool().DeagroTick.Delete(enemy);
    pool().FollowTarget.Delete(enemy);
    SendHome(pool(), enemy);
  }
}

void EnemiesFollowSystem::OnInit() {
  // The filters differ only in CantMoveTag, so one loop deals with enemies that walk and the other
  // with those that stand.
  filterStopFollow = world().Filter<FollowTarget, AttackTriggerers>(Without<CantMoveTag>());
  filterContinueFollow = world().Filter<FollowTarget, AttackTriggerers, CantMoveTag>();
}

void EnemiesFollowSystem::OnUpdate() {
  for (Entity enemy : filterStopFollow) {
    if (IsTargetInReach(enemy)) pool().CantMove.Add(enemy);
  }
  for (Entity enemy : filterContinueFollow) {
    if (!IsTargetInReach(enemy)) pool().CantMove.Delete(enemy);
  }
}

bool EnemiesFollowSystem::IsTargetInReach(Entity enemy) const {
  // Only the Melee set counts. A target that is in Range alone does not stop the enemy.
  return pool().AttackTriggerers.Get(enemy).Melee.contains(pool().FollowTarget.Get(enemy).Value);
}

void StopColliderTriggersSystem::OnInit() {
  filterFollow = world().Filter<FollowTarget>();
  filterDead = world().Filter<DeadTag, Interactable>();
  filterTriggers = world().Filter<AttackTriggerers>();
}

void StopColliderTriggersSystem::OnUpdate() {
  EndChases();
  ClearAttackSets();
}

void StopColliderTriggersSystem::EndChases() {
  for (Entity follower : filterFollow) {
    const bool targetDied = pool().Dead.Has(pool().FollowTarget.Get(follower).Value);
    const bool died = pool().Dead.Has(follower);
    if (!targetDied && !died) continue;

    const bool hasHome = pool().SpawnPosition.Has(follower);
    if (targetDied && hasHome) SendHome(pool(), follower);
    // A living follower with a home keeps its Speed for the walk back.
    if (died || !hasHome) pool().Speed.Delete(follower);
    pool().FollowTarget.Delete(follower);
    // The bullet may be dead already, so the tag is not simply added.
    if (pool().Bullet.Has(follower)) GetOrCreateRef(pool().Dead, follower);
  }
}

void StopColliderTriggersSystem::ClearAttackSets() {
  for (Entity dead : filterDead) {
    if (pool().AttackTriggerers.Has(dead)) pool().AttackTriggerers.Edit(dead) = {};
    for (Entity attacker : filterTriggers) {
      AttackTriggerers& inReach = pool().AttackTriggerers.Edit(attacker);
      inReach.Melee.erase(dead);
      inReach.Range.erase(dead);
    }
  }
}

}  // namespace Source::Scripts::inline System::inline Move
