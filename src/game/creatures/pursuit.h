#pragma once

#include "game/framework/game_system.h"

// TriggerSystem starts a chase; these systems pause it and end it.
namespace Source::Scripts::inline System::inline Move {

/// Sends an enemy home some time after the player has outrun it.
class DeagroTickSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<DeagroTick>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

/// Has a chasing enemy stand and fight while its target is in reach.
class EnemiesFollowSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  bool IsTargetInReach(Entity enemy) const;

  Ecs::Filter filterStopFollow, filterContinueFollow;
};

/// Ends the chases of the dead and takes them out of every attack set. A collider that goes gives no notice
/// of leaving, and the id of a deleted entity is soon another's.
class StopColliderTriggersSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void EndChases();
  void ClearAttackSets();

  Ecs::Filter filterFollow, filterDead, filterTriggers;
};

}  // namespace Source::Scripts::inline System::inline Move
