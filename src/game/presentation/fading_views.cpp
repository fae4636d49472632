/*
 * Shows short-lived icons and numbers that clean up after themselves: the sequence's kill callback
 * destroys the object, so callers need not keep it.
 */
#include "game/presentation/fading_views.h"

#include "game/world/base_view.h"

namespace Source::Scripts::inline UI {

void FadingUIView::AnimateFade(float endOpacity, float dur, SceneObject& link) {
  const auto setOpacity = [this](float opacity) {
    for (const Ref<Graphic> graphic : fadingObjects) graphic->color.a = opacity;
  };
  // The first graphic's opacity is the starting point for all, so the list must not be empty: at()
  // would throw.
  Tween::Sequence()
      .Append(Tween::Float(fadingObjects.at(0)->color.a, endOpacity, dur, setOpacity))
      .Join(Tween::MoveLocalYBy(object(), 1, dur))
      .Link(link)
      .Link(*this)
      .OnKill([fading = Ref(object())] {
        if (fading) fading->Destroy();
      });
}

void FadingUIView::Describe(Members& members) { members("fadingObjects", fadingObjects); }

void FadingNumberUIView::Describe(Members& members) {
  // The base's fields go first, as look-ups by name take the later entry for the nearer.
  FadingUIView::Describe(members);
  members("Text", Text);
}

void FadingUpUIView::Describe(Members& members) {
  FadingUIView::Describe(members);
  members("icon", icon);
}

void ShowUpgradeIcon(const GameConfig& config, const PlayerView& player, UpType type, float height) {
  constexpr float kEndOpacity = 0.5f;
  constexpr float kRiseTime = 0.8f;
  auto& view = Instantiate(config.FadingUpUIViewTemplate, &*player.Canvas).Get<FadingUpUIView>();
  // Placed before the animation starts, since the rise is relative: from a height of 2 it ends at
  // 3.
  view.object().SetLocalPosition({0, height, 0});
  view.SetImage(config.ActiveUpIcons.at(type));
  view.AnimateFade(kEndOpacity, kRiseTime, player.object());
}

}  // namespace Source::Scripts::inline UI
