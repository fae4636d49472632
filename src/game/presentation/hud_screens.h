#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/framework/ui_screen.h"
#include "game/world/counter_ui_view.h"

// The screens show what systems tell them, and hold nothing of the game's state.
namespace Source::Scripts::inline UI {

/// The counters of the last few resources that the player came by. One that is in the bar keeps its place.
class ResourcesUIScreen final : public UIScreen {
 public:
  void Init();
  void PushRes(ResType resType, int count);
  void RefreshQueue(const ResCounts& inventory);

  void Describe(Members& members) override;

 private:
  bool IsQueued(Ref<CounterUIView> counter) const;

  int maxQueueLen = 3;
  std::map<ResType, Ref<CounterUIView>> dictionary;
  /// Oldest first.
  std::deque<Ref<CounterUIView>> queue;
};

class PickaxeUIScreen final : public UIScreen {
 public:
  void UpdateUI(int pickLvl, int staffLvl);
  void ToggleStaffUI(bool a) { ParentOf(*staffText).SetActive(a); }

  void Describe(Members& members) override;

 private:
  Ref<Text> pickLevelText, staffText;
};

class BombUIScreen final : public UIScreen {
 public:
  Ref<Engine::Button> Button;

  /// The button is hidden at 0.
  void SetCount(int count);
  void SetLevel(int level);
  void TogglePointer(bool b) { tutorPointer->SetActive(b); }

  void Describe(Members& members) override;

 private:
  Ref<Text> BombCountText, BombLevelText;
  Ref<SceneObject> tutorPointer;
};

class MissionsUIScreen final : public UIScreen {
 public:
  Ref<Engine::Button> Button;

  void SetStartMission(const std::string& s, const Sprite* sprite);
  /// Plays "Change", whose event calls SetPreparedTextAndSprite() while the panel is out of sight.
  void ChangeMission(const std::string& s, const Sprite* sprite);
  void SetNextMissionTextAndSprite(const std::string& s, const Sprite* sprite);
  void SetPreparedTextAndSprite();
  void CloseMission() { mission->SetActive(false); }
  void TogglePointer(bool b);
  void ShowPointerWithDelay(float f) { pointerDelay = Start(ShowPointerAfter(f)); }

  void Describe(Members& members) override;

 private:
  Routine ShowPointerAfter(float seconds);

  Ref<SceneObject> mission;
  Ref<Text> text;
  Ref<Image> missionImage;
  Ref<Animator> animator;
  Ref<SceneObject> tutorPointer;
  std::string nextMissionText;
  const Sprite* nextMissionSprite = nullptr;
  RoutineHandle pointerDelay;
};

class CongratulationsUIScreen final : public UIScreen {
 public:
  /// Celebrates, and closes the screen afterwards.
  void Animate();

  void Describe(Members& members) override;

 private:
  Ref<Image> conImage;
  Ref<SceneObject> vfx;
};

class SettingsUIScreen final : public UIScreen {
 public:
  Signal<> OnSettingsButtonClick, OnHapticButtonClick;

  void Subscribe() override;
  void ToggleSettings() { settings->SetActive(!settings->IsActive()); }
  void ToggleHaptic(bool isEnabled) { hapticButton->image().sprite = isEnabled ? hapticOn : hapticOff; }

  void Describe(Members& members) override;

 private:
  Ref<SceneObject> settings;
  Ref<Button> settingsButton, hapticButton;
  const Sprite* hapticOn = nullptr;
  const Sprite* hapticOff = nullptr;
};

}  // namespace Source::Scripts::inline UI
