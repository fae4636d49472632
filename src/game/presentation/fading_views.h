#pragma once

#include <vector>

#include "game/data/game_config.h"

namespace Source::Scripts::inline View {
class PlayerView;
}

namespace Source::Scripts::inline UI {

/// Rises one unit while it fades, and is then destroyed.
class FadingUIView : public Behaviour {
 public:
  /// It also goes if `link` is destroyed first.
  void AnimateFade(float endOpacity, float dur, SceneObject& link);

  void Describe(Members& members) override;

 private:
  std::vector<Ref<Graphic>> fadingObjects;
};

class FadingNumberUIView final : public FadingUIView {
 public:
  Ref<Engine::Text> Text;

  void Describe(Members& members) override;
};

class FadingUpUIView final : public FadingUIView {
 public:
  void SetImage(const Sprite* sprite) { icon->sprite = sprite; }

  void Describe(Members& members) override;

 private:
  Ref<Image> icon;
};

/// Lets the icon of an upgrade rise from `height` units above the player's head.
void ShowUpgradeIcon(const GameConfig& config, const PlayerView& player, UpType type, float height);

}  // namespace Source::Scripts::inline UI
