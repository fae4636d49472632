/*
 * Drives a character's animator and the tweens around it. ToggleAttack() chooses each blend from
 * the layers' present weights, not from a remembered state, and a running blend blocks the next,
 * so a change of attack is caught up with in later calls.
 */
#include "game/presentation/animation_view.h"

namespace Source::Scripts::inline View {
namespace {

constexpr int kBaseLayer = 0, kMeleeLayer = 1, kRangedLayer = 2;
constexpr float kBlendTime = 0.2f;
constexpr float kHalfBounceTime = 0.15f;

constexpr float kItemStartScale = 0.2f;
constexpr float kItemRise = 2;
constexpr float kItemRiseTime = 0.2f;
constexpr float kItemHoldTime = 2;

}  // namespace

void AnimationView::Play(std::string_view name) {
  if (object().IsActive() && !BlockAnim) visualAnimator->Play(name);
}

// The count is checked first, so a layer that the animator lacks is simply not full.
bool AnimationView::IsFull(int layer) const {
  return layer < visualAnimator->LayerCount() && visualAnimator->LayerWeight(layer) >= 1;
}

void AnimationView::ToggleAttack(bool isAttack, float speed, bool isRange) {
  visualAnimator->speed = speed;
  if (blend) return;

  const int wanted = !isAttack ? kBaseLayer : isRange ? kRangedLayer : kMeleeLayer;
  // Fades out an attack layer that is up but not wanted. Going from melee to ranged, layer 1 falls
  // while layer 2 rises.
  for (const int layer : {kMeleeLayer, kRangedLayer}) {
    if (layer == wanted || !IsFull(layer)) continue;
    blend = Start(Blend(wanted, layer));
    return;
  }
  // No other attack layer is full, so the wanted one rises alone. If StopCor() left it half
  // raised, it starts again from 0.
  if (isAttack && wanted < visualAnimator->LayerCount() && !IsFull(wanted)) blend = Start(Blend(wanted, {}));
}

Routine AnimationView::Blend(int raise, std::optional<int> lower) {
  // Capped at 1, so the exact test below is met and the weights end at 1 and 0. Frames of 0.05
  // seconds give steps of a quarter.
  for (float t = 0;; t = std::min(t + App().time.delta / kBlendTime, 1.0f)) {
    visualAnimator->SetLayerWeight(raise, t);
    if (lower) visualAnimator->SetLayerWeight(*lower, 1 - t);
    if (t == 1) co_return;
    co_await NextFrame();
  }
}

void AnimationView::Bounce() {
  const float peak = App().random.Int(0, 2) == 1 ? maxBounce : minBounce;
  Tween::Sequence()
      .Append(Tween::ScaleTo(*visual, Vec3(peak), kHalfBounceTime))
      .Append(Tween::ScaleTo(*visual, kOne, kHalfBounceTime))
      .Link(object());
}

void AnimationView::GetHit() {
  hitVFX->Stop();
  hitVFX->object().SetActive(true);
  hitVFX->Play();
}

void AnimationView::Describe(Members& members) {
  members("visual", visual);
  members("hitVFX", hitVFX);
  members("minBounce", minBounce);
  members("maxBounce", maxBounce);
}

void ItemAnimShowerView::ShowItem(int i) {
  SceneObject& item = *items.at(i);
  animator->Play("Pick up");
  item.SetActive(true);
  item.SetLocalScale(Vec3(kItemStartScale));

  // The item starts down at 2.2 seconds and is done at 2.4. Both moves are relative and cancel
  // out, so its height is restored for the next show.
  constexpr float kLowerAt = kItemRiseTime + kItemHoldTime;
  Tween::Sequence()
      .Insert(0, Tween::MoveLocalYBy(item, kItemRise, kItemRiseTime))
      .Insert(0, Tween::ScaleTo(item, kOne, kItemRiseTime))
      .Insert(0, Tween::RotateTo(item, kNoRotation, kItemHoldTime))
      .Insert(kLowerAt, Tween::MoveLocalYBy(item, -kItemRise, kItemRiseTime))
      .Insert(kLowerAt, Tween::ScaleTo(item, Vec3(kItemStartScale), kItemRiseTime))
      .Link(*this)
      .OnComplete([this, &item] {
        animator->Play("Idle");
        item.SetActive(false);
        item.SetLocalScale(kOne);
        // Raised last, so that listeners find the item hidden and the animator back in its idle
        // state.
        AnimCompleteEvent.Raise();
      });
}

void ItemAnimShowerView::Describe(Members& members) {
  members("animator", animator);
  members("items", items);
}

}  // namespace Source::Scripts::inline View
