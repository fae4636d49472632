#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace Snippets::Settings {

/// Two switches, each stored the moment it is flipped. Both are on at first.
class SettingsData {
 public:
  bool SoundState() const { return sound; }
  bool HapticState() const { return haptic; }

  void SwitchSound();
  void SwitchHaptic();
  void SaveSound() const { App().preferences.SetInt(_soundKey, sound); }
  void SaveHaptic() const { App().preferences.SetInt(_hapticKey, haptic); }

 private:
  static constexpr const char* _soundKey = "game.sound.state";
  static constexpr const char* _hapticKey = "game.haptic.state";

  bool sound = App().preferences.GetInt(_soundKey, 1) == 1;
  bool haptic = App().preferences.GetInt(_hapticKey, 1) == 1;
};

/// A panel that shows and flips the two switches.
class SettingsUI final : public Behaviour {
 public:
  Signal<bool> OnSoundStateChanged, OnHapticStateChanged;

  bool SoundState() const { return _data.value().SoundState(); }
  bool HapticState() const { return _data.value().HapticState(); }
  /// For whoever closes the panel: it does not close itself.
  Button& CloseButton() const { return *_closeButton; }

  void SwitchSound();
  void SwitchHaptic();
  void UpdateSoundVisual();
  void UpdateHapticVisual();

  void Describe(Members& members) override;
  void OnFirstFrame() override;

 private:
  const Sprite* _soundEnabledSprite = nullptr;
  const Sprite* _soundDisabledSprite = nullptr;
  const Sprite* _hapticEnabledSprite = nullptr;
  const Sprite* _hapticDisabledSprite = nullptr;
  Ref<Button> _soundButton, _hapticButton, _closeButton;
  std::optional<SettingsData> _data;
};

}  // namespace Snippets::Settings
