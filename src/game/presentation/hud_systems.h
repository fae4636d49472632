#pragma once

#include "game/framework/game_system.h"
#include "game/presentation/hud_screens.h"

namespace Source::Scripts::inline System {

/// Saves the game, once, in each update in which the saved data changed, and keeps the resource bar, the bomb
/// count and the health bars up to date. Runs after everything that changes them.
class UpdateUISystem final : public GameSystemWithScreen<ResourcesUIScreen> {
 public:
  void OnInit() override;
  void OnUpdate() override { UpdateUI(); }
  void Describe(Members& members) override;

 private:
  void UpdateUI();
  void UpdateBombUI() { bombUIScreen->SetCount(player->PlayerInventory[ResType::BOMB]); }
  void UpdateRecentResources();
  void UpdateHealthBars();

  Ref<BombUIScreen> bombUIScreen;
  Ecs::Filter filterPlayerDataChanged, filterHpView, filterDamageEvent, filterResGet, filterPlayerResGet;
};

/// Shows the levels of pickaxe, staff and bomb.
class UpdatePickaxeLevelUISystem final : public GameSystemWithScreen<PickaxeUIScreen> {
 public:
  void OnInit() override;
  void OnUpdate() override {
    if (!filterPlayerDataChanged.IsEmpty()) UpdateUI();
  }

 private:
  void UpdateUI();

  Ref<BombUIScreen> bombUIScreen;
  Ecs::Filter filterPlayerDataChanged;
};

}  // namespace Source::Scripts::inline System
