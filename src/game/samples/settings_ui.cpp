/*
 * Flips the sound and haptic settings and keeps both button icons in step with them. A click goes
 * through the panel to SettingsData, which stores the new value; then the panel raises its signal
 * and changes the icon, so listeners already see the new state.
 */
#include "game/samples/settings_ui.h"

namespace Snippets::Settings {

void SettingsData::SwitchSound() {
  sound = !sound;
  SaveSound();
}

void SettingsData::SwitchHaptic() {
  haptic = !haptic;
  SaveHaptic();
}

void SettingsUI::Describe(Members& members) {
  members("_soundEnabledSprite", _soundEnabledSprite);
  members("_soundDisabledSprite", _soundDisabledSprite);
  members("_hapticEnabledSprite", _hapticEnabledSprite);
  members("_hapticDisabledSprite", _hapticDisabledSprite);
  members("_soundButton", _soundButton);
  members("_hapticButton", _hapticButton);
  members("_closeButton", _closeButton);
}

void SettingsUI::OnFirstFrame() {
  // Constructing the data reads both preferences, so it must come before the icons are set. Until
  // then, value() throws for the state getters and the switches.
  _data = SettingsData();
  _soundButton->clicked.Add(this, &SettingsUI::SwitchSound);
  _hapticButton->clicked.Add(this, &SettingsUI::SwitchHaptic);
  UpdateSoundVisual();
  UpdateHapticVisual();
}

void SettingsUI::SwitchSound() {
  _data.value().SwitchSound();
  OnSoundStateChanged.Raise(SoundState());
  UpdateSoundVisual();
}

void SettingsUI::SwitchHaptic() {
  _data.value().SwitchHaptic();
  OnHapticStateChanged.Raise(HapticState());
  UpdateHapticVisual();
}

void SettingsUI::UpdateSoundVisual() {
  _soundButton->image().sprite = SoundState() ? _soundEnabledSprite : _soundDisabledSprite;
}

void SettingsUI::UpdateHapticVisual() {
  _hapticButton->image().sprite = HapticState() ? _hapticEnabledSprite : _hapticDisabledSprite;
}

}  // namespace Snippets::Settings
