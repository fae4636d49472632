/*
 * Turns the state of the components into poses, shakes and haptic pulses. Each update picks
 * attack, run or idle from which components an entity has, and then lets the targets of
 * DamageEvents flinch. Level mismatches are shown on the target's own view. A dead stone that will
 * respawn starts a timed collapse, and collapses share one rumble through shakeTime.
 */
#include "game/creatures/animation_systems.h"

#include "game/data/haptics.h"
#include "game/presentation/animation_view.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/presentation/feedback_views.h"
#include "game/world/base_view.h"

namespace Source::Scripts::inline System::inline Move {
namespace {

constexpr float kCollapseShake = 3;
constexpr float kCeilingHeight = 5;
constexpr float kFallTime = 0.15f;
constexpr float kPulseInterval = 0.1f;

}  // namespace

void AnimationSystem::OnInit() {
  filterAttack = world().Filter<AnimatorComponent, AttackTriggerers>(Without<RbAnimatingTag>());
  filterMove = world().Filter<AnimatorComponent, Speed>(Without<CantMoveTag, RbAnimatingTag>());
  filterStopMove = world().Filter<AnimatorComponent, CantMoveTag>();
  filterStopMoveRb = world().Filter<AnimatorComponent, RigidbodyComponent>(Without<Speed, RbAnimatingTag>());
  filterEvent = eventWorld().Filter<DamageEvent>();
}

// An entity with Speed and CantMoveTag stands, because the run filter leaves it out, so Run and
// Idle never compete. Hits come last, so that "Get_hit" is asked for after the pose of the same
// update.
void AnimationSystem::OnUpdate() {
  for (Entity entity : filterAttack) AnimateAttack(entity);
  for (Entity entity : filterMove) ViewOf(entity).Play("Run");
  for (Entity entity : filterStopMove) ViewOf(entity).Play("Idle");
  for (Entity entity : filterStopMoveRb) ViewOf(entity).Play("Idle");
  for (Entity event : filterEvent) AnimateHit(pool().DamageEvent.Get(event).Target);
}

void AnimationSystem::AnimateAttack(Entity attacker) {
  const AttackTriggerers& inReach = pool().AttackTriggerers.Get(attacker);
  // Melee wins: with one entity in Melee and two in Range this is false, and the attacker swings
  // instead of shooting.
  const bool isRange = inReach.Melee.empty() && !inReach.Range.empty();
  AnimationView& view = ViewOf(attacker);
  // A swing would cover the pose of a player who is being given an item, or is showing it.
  const bool isInShow = view.BlockAnim && pool().InvincibleTag.Has(attacker);
  const bool isAttack = !isInShow && (isRange || !inReach.Melee.empty());
  // A percentage becomes a factor: 150 plays the attack at 1.5. AttackSpeed is read only during an
  // attack, and the idle case passes 1.
  const float speed = isAttack ? static_cast<float>(pool().AttackSpeed.Get(attacker).Value) / 100 : 1;

  view.ToggleAttack(isAttack, speed, isRange);
  if (attacker == game->PlayerEntity && !view.BlockAnim) game->PlayerView->ToggleStaff(isRange);
}

// The amount of damage is not looked at, so a hit that was cancelled to 0 still makes its target
// flinch.
void AnimationSystem::AnimateHit(Entity target) {
  if (!pool().Anim.Has(target)) return;
  AnimationView& view = ViewOf(target);
  view.Bounce();
  view.GetHit();
  if (pool().Inter.Get(target).Value == InteractibleType::ENEMY) view.Play("Get_hit");
}

AnimationView& AnimationSystem::ViewOf(Entity entity) const { return *pool().Anim.Get(entity).Value; }

void LevelMismatchAnimationSystem::OnUpdate() {
  for (Entity event : filter) {
    const Entity target = pool().LevelMismatchEvent.Get(event).Target;
    if (!pool().LevelView.Has(target)) continue;
    pool().LevelView.Get(target).Value->ShowLevelRequirement(pool().LevelRequired.Get(target).Value);
  }
}

// Needs to see the stone while it still has its DeadTag, which StartRespawnSystem takes away.
void CollapseAnimationSystem::OnUpdate() {
  for (Entity dead : filter) {
    const bool isDeposit = pool().Inter.Get(dead).Value == InteractibleType::RESOURCE;
    if (isDeposit && pool().Lootable.Get(dead).ResType == ResType::STONE) Start(Collapse(dead));
  }
}

Routine CollapseAnimationSystem::Collapse(Entity ent) {
  const Ref<SceneObject> deposit = pool().ObjectOf(ent);
  const int level = pool().LevelRequired.Get(ent).Value;
  const float time = pool().Respawnable.Get(ent).Time;

  shakeTime += time;
  game->CameraSwitcherView->SetShake(kCollapseShake);
  // While the handle is set, a further collapse starts no second rumble. It has only lengthened
  // shakeTime, which the running loop reads again on each pass.
  if (!vibration) vibration = Start(VibrateCor());
  const Vec3 place = deposit->position();
  Instantiate(config->CollapseVFX).SetPosition({place.x, kCeilingHeight, place.z});

  // The fall is part of the respawn time: with a Time of 10 the model waits 9.85 seconds and lands
  // at 10, when the deposit is due back.
  co_await Seconds(time - kFallTime);
  // A pillar may have been built meanwhile, and holds the ceiling up.
  if (!pool().Respawnable.Has(ent)) co_return;
  // LevelRequired counts from 1 and the templates from 0, so level 1 takes the first one.
  SceneObject& model = Instantiate(config->StoneTemplates.at(level - 1), &*deposit);
  model.SetLocalPosition(kUp * kCeilingHeight);
  model.SetLocalRotation(kNoRotation);
  // Without a parent, local height is world height, so the fall below ends at height 0 of the
  // world.
  model.SetParent(nullptr);
  Tween::MoveLocalYTo(model, 0, kFallTime).OnComplete([this, &model] {
    HapticPulse(*player);
    model.Destroy();
  });
}

Routine CollapseAnimationSystem::VibrateCor() {
  while (shakeTime > 0) {
    shakeTime -= kPulseInterval;
    HapticPulse(*player);
    co_await Seconds(kPulseInterval);
  }
  // The steps may overshoot: 0.25 runs through 0.15 and 0.05 to -0.05, which makes three pulses.
  // The reset keeps that remainder out of the next collapse.
  shakeTime = 0;
  game->CameraSwitcherView->SetShake(0);
}

}  // namespace Source::Scripts::inline System::inline Move
