#pragma once

#include <string>

#include "game/framework/game_system.h"
#include "game/presentation/hud_screens.h"
#include "game/presentation/shop_screen.h"

namespace Source::Scripts::inline System::inline Settings {

/// Opens and closes the settings panel, and keeps the haptics switch in the saved game.
class SettingsSystem final : public GameSystemWithScreen<SettingsUIScreen> {
 public:
  void OnInit() override;
  void OnGameEnd() override;

 private:
  void ToggleSettings() { screen->ToggleSettings(); }
  void ToggleHaptic();

  Subscription settingsClick{}, hapticClick{};
};

/// Pulses when the player deals damage, gives or takes a resource or presses a shop's button, and when a bomb
/// goes off. Runs after the damage pipeline and before DestroyDeadSystem.
class VibrationSystem final : public GameSystemWithScreen<ShopUIScreen> {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void Vibrate() const;

  Ecs::Filter filterPlayerDoingDamage, filterResGet, filterBombExplode;
};

}  // namespace Source::Scripts::inline System::inline Settings

/// Makes the button on its object open a link in the browser.
class OpenURLButtonComponent final : public Behaviour {
 public:
  void Describe(Members& members) override { members("_url", _url); }
  void OnCreate() override { object().Get<Button>().clicked.Add(this, &OpenURLButtonComponent::Open); }

 private:
  void Open() const { App().device.OpenLink(_url); }

  std::string _url;
};
