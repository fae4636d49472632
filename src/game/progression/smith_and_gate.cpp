/*
 * Holds two one-time story events of the first stretch of the game: the smith handing over a
 * better pickaxe, and the gate that opens with a key. The hand-over is a chain of callbacks: the
 * smith shows the item, it flies across, the player shows it, and ShowPlayer grants the upgrade.
 * Controls, animation and invincibility are changed at the start and restored only in that last
 * step, so the chain must not be cut short. The gate is driven by touch events, with its lasting
 * state in the player data.
 */
#include "game/progression/smith_and_gate.h"

#include "game/presentation/camera_switcher_view.h"
#include "game/presentation/fading_views.h"
#include "game/world/base_view.h"
#include "game/world/flying_model.h"
#include "game/world/player_controls.h"
#include "game/world/player_stats.h"
#include "game/world/position_service.h"

namespace Source::Scripts::inline System::inline CutScene {

void BlacksmithCutsceneSystem::OnInit() {
  filter = eventWorld().Filter<LevelMismatchEvent>();
  playerItemShower = game->PlayerView->object().Get<ItemAnimShowerView>();
}

void BlacksmithCutsceneSystem::OnUpdate() {
  // SmithCut is set only at the end of the hand-over, so started keeps it from beginning again in
  // the meantime.
  if (filter.IsEmpty() || started || player->SmithCut || player->CurrentLevel != 0) return;
  if (glm::distance(game->PlayerView->object().position(), smithBuildTr->position()) < triggerRange) {
    StartHandOver();
  }
}

void BlacksmithCutsceneSystem::StartHandOver() {
  started = true;
  TakeControls(*game->Joystick);

  const Entity miner = game->PlayerEntity;
  SceneObject& body = game->PlayerView->object();
  const Vec3 way = smithTr->position() - body.position();
  // Height is dropped so that the player turns without tilting: a way of (3, 2, 4) becomes (0.6,
  // 0, 0.8).
  const Vec3 toSmith = Normalized({way.x, 0, way.z});
  body.SetRotation(LookRotation(toSmith));
  pool().Dir.Edit(miner).Value = toSmith;
  // ShowPlayer takes this tag off again, and unblocks the animation.
  GetOrCreateRef(pool().InvincibleTag, miner);
  AnimationView& animation = *pool().Anim.Get(miner).Value;
  animation.Play("Idle");
  animation.BlockAnim = true;

  // The handle is kept so that ShowPlayer can unsubscribe; otherwise the next item shown over the
  // player would grant the upgrade again.
  playerShowEnded = playerItemShower->AnimCompleteEvent.Add(this, &BlacksmithCutsceneSystem::ShowPlayer);
  auto& smithShower = smithTr->Get<ItemAnimShowerView>();
  // Subscribed before ShowItem below, so that the end of the animation cannot be missed.
  smithShower.AnimCompleteEvent.Add(
      [this] { LootAnimation(*smithTr, game->PlayerView->object(), playerItemShower); });
  smithShower.ShowItem(0);
}

// The flying copy is destroyed on arrival, and the player's own display of the item takes over
// from it.
void BlacksmithCutsceneSystem::LootAnimation(SceneObject& from, SceneObject& to,
                                             Ref<ItemAnimShowerView> plShowerView) {
  constexpr float kScatter = 0.5f;
  constexpr float kJumpTime = 0.25f;
  FlyModel(itemTemplate, from, kScatter, to, kJumpTime, [plShowerView](SceneObject& item) {
    item.Destroy();
    plShowerView->ShowItem(0);
  });
}

void BlacksmithCutsceneSystem::ShowPlayer() {
  constexpr int kGiftLevel = 1;
  const Entity miner = game->PlayerEntity;
  pool().Anim.Get(miner).Value->BlockAnim = false;
  pool().InvincibleTag.Delete(miner);
  ReturnControls(*game->Joystick);

  // Never lowers a pickaxe that is already better: level 0 becomes 1, while 3 stays 3.
  const int level = std::max(player->Ups[UpType::MINE], kGiftLevel);
  SetUpLevel(pool(), *config, miner, UpType::MINE, level);
  player->SmithCut = true;
  ShowUpgradeIcon(*config, *game->PlayerView, UpType::MINE, 0);
  game->PlayerView->SetPick(level);
  game->PlayerView->PlayUpgradeEffect();

  // Analytics counts levels from 1, so the gift at level 1 is reported as lvl2, even if the
  // player's own level was higher.
  pool().AnalyticsEvent.Raise({fmt::format("upgrade_pickaxe_lvl{0}", kGiftLevel + 1)});
  // Raised after SmithCut and the level are set, so that listeners see the finished state.
  pool().PlayerDataChangedEvent.Raise();
  playerItemShower->AnimCompleteEvent.Remove(playerShowEnded);
}

void BlacksmithCutsceneSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("smithTr", smithTr);
  members("smithBuildTr", smithBuildTr);
  members("triggerRange", triggerRange);
  members("itemTemplate", itemTemplate);
}

void DoorOpenSequenceSystem::OnInit() {
  filterDoorTouch = eventWorld().Filter<DoorTouchEvent>();
  // A gate opened earlier is set up again at load, with its own animation state in place of the
  // opening one.
  if (player->IsDoorOpened) OpenWay("Open_state");
}

void DoorOpenSequenceSystem::OnUpdate() {
  if (player->IsDoorOpened) return;
  // Refreshed in each update after the first touch, so the counters follow the player's gaining of
  // the key. It runs before the touches are handled, or it would show again the counter that Touch
  // hides on opening.
  if (game->IsDoorTouched) SetCounters();
  for ([[maybe_unused]] Entity event : filterDoorTouch) Touch();
}

// The first touch only flies the camera to the smith, even if the player has the key already. The
// gate opens on a later touch with the key in hand.
void DoorOpenSequenceSystem::Touch() {
  if (!std::exchange(game->IsDoorTouched, true)) {
    game->CameraSwitcherView->ShowTarget(FindUpgraderPosByType(BuildingType::SMITH),
                                         CameraSwitcherView::kFlightTime, true);
  } else if (HasKey()) {
    ParentOf(*doorCounter).SetActive(false);
    OpenWay("Open");
    player->IsDoorOpened = true;
    pool().PlayerDataChangedEvent.Raise();
  }
}

Ref<SceneObject> DoorOpenSequenceSystem::FindUpgraderPosByType(BuildingType type) const {
  return game->PositionService->FindBuildingPosByType(type);
}

// Exactly one of the two counters shows, depending on the key. The price is filled in either way.
void DoorOpenSequenceSystem::SetCounters() {
  ParentOf(*counterToDeactivate).SetActive(HasKey());
  ParentOf(*counterToActivate).SetActive(!HasKey());
  ParentOf(*doorCounter).SetActive(true);
  const Cost price = config->ResBuyCosts.at(ResType::KEY);
  counterToActivate->SetResImage(price.Type);
  counterToActivate->SetText(0, price.Count);
}

void DoorOpenSequenceSystem::OpenWay(std::string_view animation) {
  doorCollider->SetActive(false);
  portal->SetActive(true);
  gatesAnimator->Play(animation);
}

void DoorOpenSequenceSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("counterToDeactivate", counterToDeactivate);
  members("counterToActivate", counterToActivate);
  members("doorCounter", doorCounter);
  members("doorCollider", doorCollider);
  members("portal", portal);
  members("gatesAnimator", gatesAnimator);
}

}  // namespace Source::Scripts::inline System::inline CutScene
