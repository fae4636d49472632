#include "game/progression/opening_cutscenes.h"

#include "game/data/haptics.h"
#include "game/framework/bootstrap.h"
#include "game/world/player_controls.h"
#include "game/world/trigger_views.h"

namespace Source::Scripts::inline System::inline CutScene {
namespace {

constexpr float kTextPopTime = 0.1f;

// Grows the text from a tenth of its size while it rises, both at once because of Join. The tween
// is returned so that a caller can append to it.
Tween PopUp(SceneObject& text) {
  constexpr float kStartScale = 0.1f;
  constexpr float kRise = 0.5f;
  text.SetLocalScale(Vec3(kStartScale));
  return Tween::Sequence()
      .Append(Tween::ScaleTo(text, kOne, kTextPopTime))
      .Join(Tween::MoveLocalYBy(text, kRise, kTextPopTime));
}

// The animator sits below the helper's BaseView. That upper object is the one that is moved, and
// the one helperStones is keyed by.
SceneObject& HelperOf(const SceneObject& animatorTr) {
  return SceneObject::Required(animatorTr.FindInParents<BaseView>()).object();
}

// Returns at once, so helpers sent in one loop set off together. The run takes a fixed second, so
// a farther point means a faster helper.
void SendToWork(Ref<Animator> animator, Vec3 point) {
  constexpr float kTurnTime = 0.2f;
  constexpr float kRunTime = 1;
  constexpr int kSwingLayer = 1;
  SceneObject& helper = HelperOf(animator->object());
  animator->Play("Run");
  Tween::Sequence()
      .Append(Tween::RotateTo(helper, LookRotation(point - helper.position()), kTurnTime))
      .Append(Tween::MoveTo(helper, point, kRunTime))
      .OnComplete([animator] {
        // The swing plays on its own layer over the idle pose, so its weight is raised only on
        // arrival.
        animator->SetLayerWeight(kSwingLayer, 1);
        animator->Play("Idle");
      });
}

}  // namespace

void OpeningCutsceneSystem::OnInit() {
  sceneLevelView = game->SceneLevelView;
  // Each cutscene system serves one level and does nothing on the others.
  if (player->CurrentLevel != level) return;
  // The flag is set before the scene plays, not after it. On a later entry End runs without Play,
  // so End and its overrides must work when nothing was started.
  if (std::exchange(player->CurrentLevelData().StartCut, true)) return End();

  sceneLevelView->object().SetActive(false);
  csLevel->SetActive(true);
  TakeControls(*joystick);
  Play();
}

void OpeningCutsceneSystem::End() {
  sceneLevelView->object().SetActive(true);
  csLevel->SetActive(false);
  ReturnControls(*joystick);
  Bootstrap::Instance()->ChangeGameState(GameStateID::Loading);
}

void OpeningCutsceneSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("joystick", joystick);
  members("csLevel", csLevel);
  members("cameraSwitcherView", cameraSwitcherView);
}

void StartCutsceneSystem::Play() {
  for (const auto& [animator, point] : helpersPoints) {
    auto& swing = SceneObject::Required(animator->object().FindInChildren<DamagerAnimationView>());
    // The animator is copied into the handler, which outlives this loop.
    swing.HitEvent.Add([this, animator = animator](Entity) { Bounce(animator->object()); });
  }
  Start(CutScene());
}

Routine StartCutsceneSystem::CutScene() {
  constexpr float kPointTime = 1;
  // Turning and running take 1.2 seconds of this, which leaves about one second of work before the
  // collapse.
  constexpr float kWorkTime = 2.2f;
  playerAnimator->Play("Point");
  co_await Seconds(kPointTime);
  for (const auto& [animator, point] : helpersPoints) SendToWork(animator, point->position());
  co_await Seconds(kWorkTime);
  playerAnimator->Play("Fall");
  Start(CollapseAll());
}

Routine StartCutsceneSystem::CollapseAll() {
  constexpr float kQuakeStrength = 5;
  constexpr float kQuakeTime = 2;
  constexpr float kReadingTime = 1.5f;
  cameraSwitcherView->Shake(kQuakeStrength, kQuakeTime);
  for (const Ref<SceneObject> effect : ceildust) effect->SetActive(true);

  const int count = std::ssize(stonesReqs);
  for (int i = 0, j = count - 1; i < j; ++i, --j) {
    Collapse(*stonesReqs[i]);
    Collapse(*stonesReqs[j]);
    HapticPulse(*player);
    // Spreads the pairs over the quake: 8 stones make 4 pairs, each followed by 2 / 4 = 0.5
    // seconds. With no stones the loop is skipped, so there is no division by zero.
    co_await Seconds(kQuakeTime / (count * 0.5f));
  }

  // The helpers vanish only after the last pair has been dropped, when the stones cover the
  // change.
  for (const auto& [animator, point] : helpersPoints) animator->object().SetActive(false);
  for (const Ref<Text> text : helperTexts) {
    text->object().SetActive(true);
    PopUp(text->object());
    // Waits as long as one pop takes, so the texts appear one after another.
    co_await Seconds(kTextPopTime);
  }
  co_await Seconds(kReadingTime);
  End();
}

// Drops a copy of the stone that fits the marker's level. LevelRequired counts from 1 and the
// templates from 0, so level 1 takes the first template.
void StartCutsceneSystem::Collapse(const LevelRequiredView& levelView) {
  constexpr float kCeilingHeight = 5;
  constexpr float kFallTime = 0.15f;
  SceneObject& stone =
      Instantiate(config->StoneTemplates.at(levelView.LevelRequired - 1), &levelView.object());
  stone.SetLocalRotation(kNoRotation);
  stone.SetPosition(levelView.object().position() + kUp * kCeilingHeight);
  // The fall below ends at local height 0, which is measured in csLevel, so the parent must be set
  // first. It also makes the stone disappear with csLevel when End hides it.
  stone.SetParent(&*csLevel);
  // All stones share one dust object: the first to land turns it on, and the rest change nothing.
  Tween::MoveLocalYTo(stone, 0, kFallTime).OnComplete([dust = dust] { dust->SetActive(true); });
}

// Called on each hit of a helper's swing. Finds the stone paired with that helper by object
// identity, then squashes it to 0.9 and back in 0.3 seconds.
void StartCutsceneSystem::Bounce(const SceneObject& animatorTr) {
  constexpr float kSquash = 0.9f;
  constexpr float kSquashTime = 0.15f;
  for (const auto& [helper, stone] : helperStones) {
    if (helper.Get() != &HelperOf(animatorTr)) continue;
    Tween::Sequence()
        .Append(Tween::ScaleTo(*stone, Vec3(kSquash), kSquashTime))
        .Append(Tween::ScaleTo(*stone, kOne, kSquashTime));
  }
}

void StartCutsceneSystem::Describe(Members& members) {
  OpeningCutsceneSystem::Describe(members);
  members("dust", dust);
  members("ceildust", ceildust);
  members("playerAnimator", playerAnimator);
  members("helpersPoints", helpersPoints);
  members("helperStones", helperStones);
  members("stonesReqs", stonesReqs);
  members("helperTexts", helperTexts);
}

void StartCutscene2System::CS2() {
  constexpr float kOutTime = 3;
  constexpr float kHoldTime = 2;
  constexpr float kBackTime = 2;
  const Ref<VirtualCamera> camera = cameraSwitcherView->object().FindInChildren<VirtualCamera>();
  // The camera is detached from its targets so that following them does not fight the tweens. Both
  // are kept for finish to put back.
  const Ref<SceneObject> follow = std::exchange(camera->follow, {});
  const Ref<SceneObject> lookAt = std::exchange(camera->lookAt, {});
  // No frame has run yet, so the camera is still wherever the scene put it.
  camera->object().SetPosition(follow->position() + camera->offset);
  camera->object().LookAt(lookAt->position());
  // Moving the camera by this offset keeps its angle and puts the princess where the look-at
  // target was in the picture. The same offset negated brings it back exactly.
  const Vec3 delta = princessAnimator->object().position() - lookAt->position();

  const auto finish = [this, camera, follow, lookAt] {
    camera->follow = follow;
    camera->lookAt = lookAt;
    End();
  };
  // The callbacks run long after this method has returned, so the locals are captured by copy. The
  // whole scene lasts 3 + 0.1 + 2 + 2 = 7.1 seconds.
  Tween::MoveBy(camera->object(), delta, kOutTime).Eased(Ease::InCubic).Unscaled().OnComplete([=, this] {
    bossAnimator->Play("Agro");
    princessAnimator->Play("Help");
    ParentOf(*helpText).SetActive(true);
    PopUp(helpText->object())
        .AppendWait(kHoldTime)
        .Append(Tween::MoveBy(camera->object(), -delta, kBackTime).Eased(Ease::InOutSine))
        .Unscaled()
        .OnComplete(finish);
  });
}

void StartCutscene2System::End() {
  // Also reached when the scene was seen before and the bubble was never shown.
  ParentOf(*helpText).SetActive(false);
  OpeningCutsceneSystem::End();
}

void StartCutscene2System::Describe(Members& members) {
  OpeningCutsceneSystem::Describe(members);
  members("bossAnimator", bossAnimator);
  members("princessAnimator", princessAnimator);
  members("helpText", helpText);
}

}  // namespace Source::Scripts::inline System::inline CutScene
