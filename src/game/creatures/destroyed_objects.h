#pragma once

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Move {

/// Writes down what is gone for good, by where it stands when the level loads. Fabric then leaves
/// it out.
class SaveDestroyedNonRespawnablesSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void SaveToPlayer(Vec3 position) {
    player->CurrentLevelData().DestroyedNonRespPositions.push_back(position);
  }

  Ecs::Filter filter, filterFoundChar;
};

/// Lets a hidden object respawn once all the places that it waits for have been cleared.
class CheckRespawnablesConditionSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override {
    if (!eventFilter.IsEmpty()) Check();
  }

 private:
  void Check();

  Ecs::Filter filter, eventFilter;
};

}  // namespace Source::Scripts::inline System::inline Move
