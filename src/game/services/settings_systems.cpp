/*
 * Connects the settings buttons to the saved haptics switch, and turns game events into pulses.
 * SettingsSystem reacts to clicks alone, while VibrationSystem also looks through its event
 * filters on each update.
 */
#include "game/services/settings_systems.h"

#include "game/data/haptics.h"
#include "game/framework/bootstrap.h"

namespace Source::Scripts::inline System::inline Settings {

void SettingsSystem::OnInit() {
  settingsClick = screen->OnSettingsButtonClick.Add(this, &SettingsSystem::ToggleSettings);
  hapticClick = screen->OnHapticButtonClick.Add(this, &SettingsSystem::ToggleHaptic);
  // The button has to show the saved choice before the first click.
  screen->ToggleHaptic(player->VibroOn);
}

void SettingsSystem::OnGameEnd() {
  screen->OnSettingsButtonClick.Remove(settingsClick);
  screen->OnHapticButtonClick.Remove(hapticClick);
}

void SettingsSystem::ToggleHaptic() {
  player->VibroOn = !player->VibroOn;
  screen->ToggleHaptic(player->VibroOn);
  // Saved at once, so the choice does not depend on a later save.
  Bootstrap::Instance()->SaveGame();
}

void VibrationSystem::OnInit() {
  for (const auto& [type, row] : screen->UpItems) row->Button->clicked.Add(this, &VibrationSystem::Vibrate);
  for (const auto& [type, row] : screen->BuyItems) row->Button->clicked.Add(this, &VibrationSystem::Vibrate);
  filterPlayerDoingDamage = eventWorld().Filter<DamageEvent>();
  filterResGet = eventWorld().Filter<ResGetEvent>();
  // A bomb counts as going off while it has both BombTick and DeadTag, so this must run before the
  // dead are destroyed.
  filterBombExplode = world().Filter<BombTick, DeadTag>();
}

void VibrationSystem::OnUpdate() {
  for (Entity event : filterPlayerDoingDamage) {
    if (pool().DamageEvent.Get(event).Sender == game->PlayerEntity) Vibrate();
  }
  for (Entity event : filterResGet) {
    const ResGetEvent& landing = pool().ResGetEvent.Get(event);
    // One test for both ends gives a single pulse per event.
    if (landing.Sender == game->PlayerEntity || landing.Target == game->PlayerEntity) Vibrate();
  }
  for ([[maybe_unused]] Entity bomb : filterBombExplode) Vibrate();
}

void VibrationSystem::Vibrate() const { HapticPulse(*player); }

}  // namespace Source::Scripts::inline System::inline Settings
