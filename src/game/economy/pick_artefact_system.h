#pragma once

#include <optional>

#include "game/framework/game_system.h"
#include "game/presentation/animation_view.h"

namespace Source::Scripts::inline System::inline Move {

/// Takes artefacts from the ground into the backpack, one at a time, and from there to the shop that wants
/// them. The staff and the best pickaxe are not carried: the player holds them up, and has them from then on.
class PickArtefactSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void PickUp(Entity artefact);
  /// False when the player holds nothing that the shop wants.
  bool Deliver(Entity shop);
  void LootAnimation(ResType resType, Entity toEnt, Entity fromEnt);
  void OnPickUpLanded(ResType resType, SceneObject& model);

  std::optional<ResType> GetBackpackArt() const;
  void SetBackpackArt(SceneObject& loot);

  void ShowItem(int i, void (PickArtefactSystem::*action)());
  void EndShow();
  void ShowStaffEnd();
  void Show10PickEnd();
  void GrantMaxPick();

  Ecs::Filter filter;
  Ref<ItemAnimShowerView> playerItemShower;
  /// For as long as a show runs.
  std::optional<Subscription> showEnd;
};

}  // namespace Source::Scripts::inline System::inline Move
