#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "game/presentation/hp_bar.h"
#include "game/world/counter_ui_view.h"

// These only show a building's state; the economy's systems decide it.
namespace Source::Scripts::inline View {

/// The pad in front of a building.
class ZoneView final : public Behaviour {
 public:
  Ref<SceneObject> ResTarget;
  Ref<CounterUIView> Counter;
  Ref<Image> FillImage;

  void Describe(Members& members) override;
};

/// A site at level 0, and the finished building from level 1.
class BuildingView : public Behaviour {
 public:
  Ref<SceneObject> Visual, Level0Visual;
  Ref<View::ZoneView> ZoneView;
  Ref<SceneObject> buyEffect;
  Enum::BuildingType BuildingType{};
  std::vector<Cost> Costs;

  virtual void SetByLevel(int level, bool playEffect);
  /// Shows the first entry that is still owed.
  void SetCost(const std::vector<Cost>& costs);
  void SetZoneFill(float value) { ZoneView->FillImage->fillAmount = value; }
  void ToggleZone(bool active) { ZoneView->object().SetActive(active); }

  void Describe(Members& members) override;

 protected:
  void ShowBuilt(bool built);
  void HideCounter() { ZoneView->Counter->object().SetActive(false); }
};

/// Goes up with the animation "Build", and has no zone afterwards.
class AnimatorBuildingView final : public BuildingView {
 public:
  void SetByLevel(int level, bool playEffect) override;
  void SetLvl0() { ShowBuilt(false); }
  void SetLvl1();
  void PlayEffect() { buyEffect->SetActive(true); }

  void Describe(Members& members) override;

 private:
  Ref<Animator> animator;
  float animTime = 0;
};

/// A magic wall, which sinks into the ground when it is "built".
class FallingBuildingView final : public BuildingView {
 public:
  float fallTime = 0;

  void SetByLevel(int level, bool playEffect) override;
  void SetLvl0() { ShowBuilt(false); }
  void SetLvl1(bool playEffect);
  void AnimateFall();
  void SetReqStaff(int level) { staffLevel->SetText(level); }

  void Describe(Members& members) override;

 private:
  Ref<CounterUIView> staffLevel;
};

class ConverterView final : public Behaviour {
 public:
  Cost In, Out;
  float Time = 0;
  Ref<HpBarWithNumberUIView> hpBarUIView;

  void ToggleConversion(bool active);
  void UpdateProgressBar(float fill, int count) { hpBarUIView->UpdateUI(fill, count); }

  void Describe(Members& members) override;

 private:
  std::vector<Ref<SceneObject>> effects;
};

class ExchangerView final : public Behaviour {
 public:
  Cost In, Out;

  void ToggleConversion(bool active);

  void Describe(Members& members) override;

 private:
  std::vector<Ref<SceneObject>> effects;
};

/// A building with a shop, and the counter on which it asks for an artefact.
class UpgraderView final : public Behaviour {
 public:
  Ref<SceneObject> ArtefactTarget;
  Ref<UI::CounterUIView> CounterUIView;

  void SetItem(std::optional<ResType> resType);
  void ToggleCounter(bool a) { ParentOf(*CounterUIView).SetActive(a); }

  void Describe(Members& members) override;
};

/// A building that stays shut until its lost character is found.
class FoundCharBuildingView final : public Behaviour {
 public:
  void ToggleChar(bool a) { character->SetActive(a); }

  void Describe(Members& members) override { members("character", character); }

 private:
  Ref<SceneObject> character;
};

/// The counter of a storage.
class CounterView final : public Behaviour {
 public:
  Ref<UI::CounterUIView> CounterUIView;

  void Describe(Members& members) override { members("CounterUIView", CounterUIView); }
};

}  // namespace Source::Scripts::inline View
