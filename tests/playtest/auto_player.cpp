/*
 * Steers the player through a level, one decision per frame. Act refreshes the death count,
 * replans when due, and hands the direction from Decide to the joystick. Decide puts fighting
 * first, then fleeing bombs, then the route's steps, and finally Arrive at the target. The errand
 * and nextStep carry the plan from frame to frame, so whatever replaces the errand also resets
 * nextStep.
 */
#include "playtest/auto_player.h"

namespace Playtest {
namespace {

constexpr float kReplanTime = 0.5f;
/// A step counts as taken from this near.
constexpr float kStepReach = 0.4f;
constexpr float kTriggerPatience = 1.2f;
constexpr float kStepOutDistance = 2.8f;
constexpr float kBlastSafeDistance = 3.2f;
constexpr float kFightDistance = 2;
constexpr int kDeathsBeforeShopping = 2;

}  // namespace

void AutoPlayer::Act(float frameTime) {
  // Must come first: Replan reads deaths, and the steering below reads wasDead.
  CountDeaths();
  timeToReplan -= frameTime;
  const bool due = timeToReplan <= 0;
  if (due) Replan();
  const bool inControl = hands.Steer(wasDead || App().time.scale == 0 ? kZero : Decide(frameTime));
  timeWithoutControls = inControl ? 0 : timeWithoutControls + frameTime;
  // Tied to replanning, so a window gets at most one round of taps per plan rather than one each
  // frame.
  if (due && timeWithoutControls > kReplanTime) UseWindow();
}

void AutoPlayer::Replan() {
  timeToReplan = kReplanTime;
  steppingAway = false;
  nextStep = 0;
  const Ref<SceneObject> before = errand.route.target;
  errand = planner.Next(deaths >= kDeathsBeforeShopping);
  // The same target keeps its waiting time. Plans are renewed every 0.5 seconds, so resetting it
  // each time would never let it pass the 1.2 seconds that Arrive waits for.
  if (errand.route.target != before) timeAtTarget = 0;
}

void AutoPlayer::CountDeaths() {
  int upgrades = 0;
  for (const auto& [type, level] : view.player.Ups) upgrades += level;
  if (std::exchange(upgradesSoFar, upgrades) != upgrades) deaths = 0;
  const bool dead = !view.game.PlayerView->object().IsShown();
  deaths += dead && !wasDead;
  wasDead = dead;
}

void AutoPlayer::UseWindow() {
  if (errand.purchase && errand.purchase->interactable && Hands::Tap(*errand.purchase)) return;
  for (const Ref<Button> button : view.shop->object().parent()->FindAllInChildren<Button>()) {
    const std::string& name = button->object().name;
    if ((name == "Close" || name == "ExitButton") && Hands::Tap(*button)) return;
  }
}

Vec3 AutoPlayer::Decide(float frameTime) {
  if (const auto attack = Fight()) return *attack;
  const Vec3 here = view.PlayerPosition();
  // Without this guard a burning bomb would restart the escape route every frame.
  if (!steppingAway) {
    for (Entity bomb : view.bombs) StepAwayFrom(view.pool.ObjectOf(bomb).position(), kBlastSafeDistance);
  }

  const std::vector<Route::Step>& steps = errand.route.steps;
  for (; nextStep < steps.size(); ++nextStep) {
    const Route::Step& step = steps[nextStep];
    // While an obstacle stands, the player walks at the obstacle itself, and the step is not
    // passed until it is gone.
    if (step.obstacle && step.obstacle->IsShown()) return step.obstacle->position() - here;
    if (glm::distance(step.point, here) > kStepReach) return step.point - here;
  }
  return Arrive(frameTime);
}

std::optional<Vec3> AutoPlayer::Fight() const {
  const Entity me = view.game.PlayerEntity;
  for (Entity enemy : view.chasers) {
    // Zero means stand here, whereas an empty result lets Decide carry on with the errand.
    if (view.pool.AttackTriggerers.Get(me).Melee.contains(enemy)) return kZero;
  }
  for (Entity enemy : view.chasers) {
    const Vec3 way = view.pool.ObjectOf(enemy).position() - view.PlayerPosition();
    if (glm::length(way) < kFightDistance && view.pool.AttackTriggerers.Get(enemy).Melee.contains(me)) {
      return way;
    }
  }
  return {};
}

Vec3 AutoPlayer::Arrive(float frameTime) {
  if (errand.kind == Errand::Kind::Bomb && view.bombs.IsEmpty()) {
    Hands::Tap(*view.bombScreen->Button);
    // Keeps the button from being tapped again before the next plan.
    errand.kind = Errand::Kind::Wait;
  }
  const SceneObject* target = errand.route.target.Get();
  if (!target || !target->IsShown()) return kZero;

  const Vec3 centre = target->matrix() * Vec4(target->Get<Collider>().center, 1);
  const Vec3 way = (centre - view.PlayerPosition()) * Vec3(1, 0, 1);
  if (errand.kind != Errand::Kind::Visit) return way;

  timeAtTarget = view.IsBusyInZone() || timeWithoutControls > 0 ? 0 : timeAtTarget + frameTime;
  // Nothing has happened in the zone for too long, so walk out; a later plan can then enter it
  // afresh.
  if (timeAtTarget > kTriggerPatience) StepAwayFrom(centre * Vec3(1, 0, 1), kStepOutDistance);
  return glm::length(way) > kStepReach ? way : kZero;
}

void AutoPlayer::StepAwayFrom(Vec3 point, float distance) {
  errand = planner.StepAwayFrom(point, distance);
  nextStep = 0;
  steppingAway = true;
  timeToReplan = 2 * kReplanTime;
}

}  // namespace Playtest
