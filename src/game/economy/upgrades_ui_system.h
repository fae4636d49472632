#pragma once

#include <optional>
#include <vector>

#include "engine/ui/joystick.h"
#include "game/framework/game_system.h"
#include "game/presentation/shop_screen.h"

namespace Source::Scripts::inline System::inline Buildings {

/// Runs the one shop window for whichever building the player has stopped at.
class UpgradesUISystem final : public GameSystemWithScreen<ShopUIScreen> {
 public:
  void OnInit() override;
  void OnUpdate() override;
  void Describe(Members& members) override;

 private:
  void Open(Entity building);
  /// Does nothing when the shop is not open.
  void Close();
  void UpdateUI(const std::vector<UpType>& upTypes, const std::vector<ResType>& resTypes);
  void UpdateAllRows();

  /// None at the upgrade's maximum.
  std::optional<Cost> NextPrice(UpType upType) const;
  /// The artefact that this shop has yet to be brought for the upgrade's next level.
  std::optional<ResType> MissingArtefact(UpType upType) const;
  bool CanPay(Cost cost) const { return player->PlayerInventory[cost.Type] >= cost.Count; }
  /// False, and nothing is taken, when the player is short.
  bool Pay(Cost cost);

  void BuyUpgrade(UpType upType);
  void BuyResource(ResType resType);
  void LogUpgrade(UpType upType, int level);
  void AnimateDelayedUps();

  Ref<Joystick> joystick;
  Ecs::Filter filter;
  bool isOpen = false;
  Entity curBuilding = kNoEntity;
  /// Since the window opened. They are shown when it no longer hides the player.
  std::vector<UpType> boughtUps;
};

}  // namespace Source::Scripts::inline System::inline Buildings
