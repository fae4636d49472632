#pragma once

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Buildings {

/// Decides what stepping onto a building's pad starts: a transfer of resources, or a hold that ends in a shop
/// or a spell. Stepping off stops either.
class ZoneActionSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void PlayerEnters(Entity building);
  void Leave(Entity visitor, Entity building);
  /// Does nothing when the giver is busy with another.
  void StartTransfer(Entity giver, Entity receiver, ResActionType action, ResType resType);
  void StartPayment(Entity payer, Entity building);
  void StartHold(Entity building);
  void RunHolds();
  void Activate(Entity visitor, Entity building);

  Ecs::Filter filterEnter, filterExit, filterHold;
  /// The building whose pad shows the progress of a hold.
  Ref<BuildingView> filling;
};

}  // namespace Source::Scripts::inline System::inline Buildings

namespace Source::Scripts::inline System::inline Move {

/// Paces every transfer: batches come ever faster and larger, and a model flies for each. It moves no stock;
/// the system of the transfer's action books each batch later in the same update.
class ResGiveTickSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<ResGiverTick>(); }
  void OnUpdate() override;

 private:
  /// `timeK` is the transfer's interval at the launch.
  void ResFlyAnimation(ResType resType, Entity fromEnt, Entity toEnt, float timeK, int count);
  void OnResourceLanded(SceneObject& model, const ResGetEvent& batch);

  Ecs::Filter filter;
};

}  // namespace Source::Scripts::inline System::inline Move
