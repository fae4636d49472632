#pragma once

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/joystick.h"
#include "game/framework/game_system.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/presentation/feedback_views.h"
#include "game/world/base_view.h"

namespace Source::Scripts::inline System::inline CutScene {

/// Plays a scene on a copy of one level, the first time that level is entered. Seen or not, it is what moves
/// the game on to Loading, so it runs before there are any entities.
class OpeningCutsceneSystem : public GameSystem {
 public:
  void OnInit() final;
  void Describe(Members& members) override;

 protected:
  explicit OpeningCutsceneSystem(int level) : level(level) {}

  virtual void Play() = 0;
  virtual void End();

  Ref<SceneObject> csLevel;
  Ref<CameraSwitcherView> cameraSwitcherView;

 private:
  const int level;
  Ref<Joystick> joystick;
  Ref<SceneLevelView> sceneLevelView;
};

/// The mine: the miner sends his helpers to work, and the ceiling comes down on them.
class StartCutsceneSystem final : public OpeningCutsceneSystem {
 public:
  StartCutsceneSystem() : OpeningCutsceneSystem(0) {}

  void Describe(Members& members) override;

 private:
  void Play() override;
  Routine CutScene();
  Routine CollapseAll();
  void Collapse(const LevelRequiredView& levelView);
  void Bounce(const SceneObject& animatorTr);

  Ref<SceneObject> dust;
  std::vector<Ref<SceneObject>> ceildust;
  Ref<Animator> playerAnimator;
  /// Where each helper runs to.
  std::vector<std::pair<Ref<Animator>, Ref<SceneObject>>> helpersPoints;
  /// The stone that each helper works on, by the object of its BaseView.
  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> helperStones;
  /// Where stones fall: in pairs, from both ends inward.
  std::vector<Ref<LevelRequiredView>> stonesReqs;
  std::vector<Ref<Text>> helperTexts;
};

/// The forest: the camera swings to the princess and her captor, and back.
class StartCutscene2System final : public OpeningCutsceneSystem {
 public:
  StartCutscene2System() : OpeningCutsceneSystem(1) {}

  void Describe(Members& members) override;

 private:
  void Play() override { CS2(); }
  void End() override;
  void CS2();

  Ref<Animator> bossAnimator, princessAnimator;
  /// Its parent is the speech bubble.
  Ref<Text> helpText;
};

}  // namespace Source::Scripts::inline System::inline CutScene
