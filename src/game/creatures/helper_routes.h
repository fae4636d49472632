#pragma once

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Move {

/// Walks each helper to the ore, with a full load to its house's storage, and home while that is full. A
/// helper decides only while it stands; its triggers do the mining and the unloading.
class HelperMoveSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  HelperDestType NextDestination(Entity helper) const;
  Vec3 PlaceOf(const HelperHouse& house, HelperDestType destination) const;
  bool IsMinable(Entity ore) const;
  int Held(Entity holder) const;
  bool IsFull(Entity holder) const { return Held(holder) >= pool().Storage.Get(holder).MaxCount; }

  Ecs::Filter filterStandingHelpers, filterMovingHelpers;
};

}  // namespace Source::Scripts::inline System::inline Move
