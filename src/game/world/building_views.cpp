/*
 * Puts the state of buildings on screen: which of two models stands, whether the zone shows, and
 * what its counter reads. Fabric calls SetByLevel without effects when it restores a building, so
 * the result appears at once. With effects, the animated and falling kinds first play their motion
 * and swap the models when it ends.
 */
#include "game/world/building_views.h"

namespace Source::Scripts::inline View {
namespace {

constexpr float kFallenHeight = -4.5f;
constexpr float kFallShakeStrength = 0.1f;
constexpr int kFallShakeVibrato = 30;
constexpr float kFallShakeRandomness = 90;

}  // namespace

void ZoneView::Describe(Members& members) {
  members("ResTarget", ResTarget);
  members("Counter", Counter);
  members("FillImage", FillImage);
}

// Building hides the counter, but going back to unbuilt does not show it again.
void BuildingView::ShowBuilt(bool built) {
  Visual->SetActive(built);
  Level0Visual->SetActive(!built);
  if (built) HideCounter();
}

void BuildingView::SetByLevel(int level, bool playEffect) {
  using enum Enum::BuildingType;
  const bool built = level != 0;
  ShowBuilt(built);
  // Other types, pillars apart, keep their zone at level 1 and above.
  const bool nothingLeftToDo =
      BuildingType == BRIDGE || BuildingType == DECOR || BuildingType == ADDITIONAL_HELPER;
  // A pillar's zone appears only when one of its stones is broken.
  if ((built && nothingLeftToDo) || BuildingType == PILLAR) ToggleZone(false);
  if (built && playEffect) buyEffect->SetActive(true);
}

void BuildingView::SetCost(const std::vector<Cost>& costs) {
  // With no costs the loop below does not run, so the counter is hidden here.
  if (costs.empty()) HideCounter();
  for (const Cost& cost : costs) {
    if (cost.Count == 0) {
      HideCounter();
      continue;
    }
    ZoneView->Counter->SetText(cost.Count);
    ZoneView->Counter->SetResImage(cost.Type);
    return;
  }
}

void BuildingView::Describe(Members& members) {
  members("Visual", Visual);
  members("Level0Visual", Level0Visual);
  members("ZoneView", ZoneView);
  members("buyEffect", buyEffect);
  members("BuildingType", BuildingType);
  members("Costs", Costs);
}

void AnimatorBuildingView::SetByLevel(int level, bool playEffect) {
  // Without effects any level but 0 counts as built. With them, a level below 1 changes nothing.
  if (!playEffect) return level != 0 ? SetLvl1() : SetLvl0();
  if (level < 1) return;
  animator->Play("Build");
  // Both calls wait for animTime, so the finished model and the effect appear as the animation
  // ends. The strings must match the names given to members.Method in Describe.
  CallLater("SetLvl1", animTime);
  CallLater("PlayEffect", animTime);
}

void AnimatorBuildingView::SetLvl1() {
  ShowBuilt(true);
  // The zone goes whatever the BuildingType, unlike in the base class.
  ToggleZone(false);
}

void AnimatorBuildingView::Describe(Members& members) {
  // This override replaces the base's, so without this call Visual, ZoneView and the other
  // inherited fields would not be described.
  BuildingView::Describe(members);
  members("animator", animator);
  members("animTime", animTime);
  members.Method("SetLvl1", [this] { SetLvl1(); });
  members.Method("PlayEffect", [this] { PlayEffect(); });
}

void FallingBuildingView::SetByLevel(int level, bool playEffect) {
  if (!playEffect) return level != 0 ? SetLvl1(false) : SetLvl0();
  if (level >= 1) AnimateFall();
}

void FallingBuildingView::SetLvl1(bool playEffect) {
  ShowBuilt(true);
  // Restoring passes false, which also switches off an effect that was left active.
  buyEffect->SetActive(playEffect);
  ToggleZone(false);
}

void FallingBuildingView::AnimateFall() {
  // Hides the required staff level, with all that shares its parent, before the wall starts to
  // sink.
  ParentOf(*staffLevel).SetActive(false);
  Tween::MoveLocalYTo(*Level0Visual, kFallenHeight, fallTime);
  // Shake and sinking both last fallTime, so the swap to the built state comes when the wall is
  // down. The link ties the tween to this view, which the callback uses.
  Tween::ShakeScale(*Level0Visual, fallTime, kFallShakeStrength, kFallShakeVibrato, kFallShakeRandomness)
      .Link(*this)
      .OnComplete([this] { SetLvl1(true); });
}

void FallingBuildingView::Describe(Members& members) {
  BuildingView::Describe(members);
  members("fallTime", fallTime);
  members("staffLevel", staffLevel);
}

void ConverterView::ToggleConversion(bool active) {
  hpBarUIView->ToggleActive(active);
  for (const Ref<SceneObject> effect : effects) effect->SetActive(active);
}

void ConverterView::Describe(Members& members) {
  members("In", In);
  members("Out", Out);
  members("Time", Time);
  members("hpBarUIView", hpBarUIView);
  members("effects", effects);
}

void ExchangerView::ToggleConversion(bool active) {
  for (const Ref<SceneObject> effect : effects) effect->SetActive(active);
}

void ExchangerView::Describe(Members& members) {
  members("In", In);
  members("Out", Out);
  members("effects", effects);
}

void UpgraderView::SetItem(std::optional<ResType> resType) {
  // With no item the counter stays as it was; hiding it takes a call to ToggleCounter.
  if (!resType) return;
  ToggleCounter(true);
  // Reads "0/1".
  CounterUIView->SetText(0, 1);
  CounterUIView->SetResImage(*resType);
}

void UpgraderView::Describe(Members& members) {
  members("ArtefactTarget", ArtefactTarget);
  members("CounterUIView", CounterUIView);
}

}  // namespace Source::Scripts::inline View
