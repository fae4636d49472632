/*
 * Runs three kinds of visual feedback: a label shown for a fixed time, a choice among several
 * models, and an image that blinks at a changing rate. The label and the blinking are coroutines
 * that wait between steps, while the choice of model is made at once.
 */
#include "game/presentation/feedback_views.h"

namespace Source::Scripts::inline View {
namespace {

constexpr float kLevelLabelTime = 1.5f;
constexpr float kFlashTime = 0.1f;

}  // namespace

void LevelRequiredView::ShowLevelRequirement(int level) {
  if (!cur) cur = Start(Show(level));
}

Routine LevelRequiredView::Show(int level) {
  ParentOf(*Text).SetActive(true);
  Text->text = fmt::format(fmt::runtime(Text->text), level);
  co_await Seconds(kLevelLabelTime);
  ParentOf(*Text).SetActive(false);
}

void LevelRequiredView::OnDisable() {
  // Hiding stops the routine, and a deposit must not respawn with its label stuck on.
  if (Text) ParentOf(*Text).SetActive(false);
}

void LevelRequiredView::Describe(Members& members) {
  members("LevelRequired", LevelRequired);
  members("Text", Text);
}

void ModelChangerView::SetModel(int id) {
  for (int i = 0; i < std::ssize(models); ++i) models[i]->object().SetActive(i == id);
}

void ModelChangerView::Describe(Members& members) { members("ModelRoot", ModelRoot); }

Routine PulsingView::Pulse(float duration) {
  // Held by reference, so that each pass after NextFrame() reads that frame's delta and not the
  // first one's.
  const float& delta = App().time.delta;
  float gap = curve(0);
  float flash = 0;
  for (float elapsed = 0; elapsed < duration; elapsed += delta) {
    if (gap <= 0) {
      // The curve is read by share of the duration: 1 second into a 4 second pulse it is read at
      // 0.25, and its value is the wait before the next flash.
      gap = curve(elapsed / duration);
      pulseImage->object().SetActive(true);
      flash = kFlashTime;
    } else {
      gap -= delta;
      if (flash <= 0) pulseImage->object().SetActive(false);
    }
    flash -= delta;
    co_await NextFrame();
  }
}

void PulsingView::Describe(Members& members) {
  members("pulseImage", pulseImage);
  members("curve", curve);
}

}  // namespace Source::Scripts::inline View
