/*
 * Writes a count, or a count out of a maximum such as 3/10, and picks the matching resource
 * picture from the game's config.
 */
#pragma once

#include "game/data/game_config.h"

namespace Source::Scripts::inline UI {

/// A number beside a resource's icon.
class CounterUIView final : public Behaviour {
 public:
  void SetText(int value) { text->text = fmt::format("{0}", value); }
  void SetText(int value, int maxValue) { text->text = fmt::format("{0}/{1}", value, maxValue); }
  void SetResImage(ResType costType) {
    // Required throws if config was not set, and ActiveResIcons needs an entry for costType.
    icon->sprite = SceneObject::Required(config).ActiveResIcons.at(costType);
  }

  void Describe(Members& members) override {
    members("text", text);
    members("icon", icon);
    members("config", config);
  }

 private:
  Ref<Text> text;
  Ref<Image> icon;
  const GameConfig* config = nullptr;
};

}  // namespace Source::Scripts::inline UI
