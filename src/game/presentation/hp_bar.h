#pragma once

#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// A bar that floats over something. Its parent is its holder, which it shows and hides.
class HpBarUIView : public Behaviour {
 public:
  /// 1 is full.
  void SetValue(float p);
  void ToggleActive(bool isActive) { ParentOf(*this).SetActive(isActive); }
  void AnimateDamageFadeNumber(int damage, SceneObject& link);

  void Describe(Members& members) override;

 private:
  Ref<Image> progressImage;
  Template numberTemplate;
};

class HpBarWithNumberUIView final : public HpBarUIView {
 public:
  void UpdateUI(float fill, int value);

  void Describe(Members& members) override;

 private:
  Ref<Text> text;
};

}  // namespace Source::Scripts::inline View
