/*
 * Draws health as an image scaled along x, with damage numbers that fade out over it. The variant
 * with a number writes its text and passes the fill on to SetValue().
 */
#include "game/presentation/hp_bar.h"

#include "game/presentation/fading_views.h"

namespace Source::Scripts::inline View {

void HpBarUIView::SetValue(float p) {
  SceneObject& fill = progressImage->object();
  // Only x carries the fill, so 0.25 draws a quarter of the bar's width. y and z are read back to
  // keep the shape set in the scene.
  fill.SetLocalScale({p, fill.localScale().y, fill.localScale().z});
}

void HpBarUIView::AnimateDamageFadeNumber(int damage, SceneObject& link) {
  constexpr float kFadeTime = 0.4f;
  auto& number = Instantiate(numberTemplate, &object()).Get<FadingNumberUIView>();
  number.Text->text = std::to_string(damage);
  number.AnimateFade(0, kFadeTime, link);
}

void HpBarUIView::Describe(Members& members) {
  members("progressImage", progressImage);
  members("numberTemplate", numberTemplate);
}

void HpBarWithNumberUIView::UpdateUI(float fill, int value) {
  text->text = fmt::format("{0}", value);
  SetValue(fill);
}

void HpBarWithNumberUIView::Describe(Members& members) {
  HpBarUIView::Describe(members);
  members("text", text);
}

}  // namespace Source::Scripts::inline View
