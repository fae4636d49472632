/*
 * Each PickArtefactEvent is either a pick-up from a RESOURCE source or a delivery to a shop.
 * Counts in the inventories change at once, while the model flies and the landing callback
 * finishes the job. A carried artefact ends up in the backpack and the camera shows who wants it;
 * the staff and the pickaxe instead start a show that locks the player until its end callback
 * grants the tool. OnInit rebuilds the backpack model and both tools from the inventory counts.
 */
#include "game/economy/pick_artefact_system.h"

#include <algorithm>
#include <ranges>

#include "game/presentation/camera_switcher_view.h"
#include "game/world/base_view.h"
#include "game/world/building_views.h"
#include "game/world/flying_model.h"
#include "game/world/player_controls.h"
#include "game/world/player_stats.h"
#include "game/world/position_service.h"

namespace Source::Scripts::inline System::inline Move {
namespace {

/// Seconds.
constexpr float kArtefactFlightTime = 0.3f;
/// Degrees.
constexpr Vec3 kBackpackTilt{30, 90, 0};
/// As stored.
constexpr int kMaxPickLevel = 9;
/// Among the items of the player's ItemAnimShowerView.
constexpr int kMaxPickItem = 1, kStaffItem = 2;

bool IsCarried(ResType type) { return type != ResType::MAX_PICK && type != ResType::STAFF; }

// Searches from the last building in the config to the first, so the last one that lists the
// artefact wins. An artefact that none lists leads to the smith.
BuildingType WhoWants(const GameConfig& config, ResType artefact) {
  for (const auto& [building, wanted] : config.ArtefactReqs | std::views::reverse) {
    if (std::ranges::count(wanted, artefact) > 0) return building;
  }
  return BuildingType::SMITH;
}

}  // namespace

void PickArtefactSystem::OnInit() {
  filter = eventWorld().Filter<PickArtefactEvent>();
  playerItemShower = game->PlayerView->object().Get<ItemAnimShowerView>();
  // Only the count survives a load, so the model is made anew.
  if (const auto carried = GetBackpackArt()) SetBackpackArt(Instantiate(config->ResLoot.at(*carried)));

  // The game may have ended between the touch and the end of the show.
  if (player->PlayerInventory[ResType::STAFF] > 0) player->IsRangeAttackEnabled = true;
  if (player->PlayerInventory[ResType::MAX_PICK] > 0) GrantMaxPick();
}

void PickArtefactSystem::OnUpdate() {
  for (Entity event : filter) {
    const auto [taker, source] = pool().PickArtefactEvent.Get(event);
    if (pool().Inter.Get(source).Value == InteractibleType::RESOURCE) {
      // A running show counts as full hands, because the staff and the pickaxe never occupy the
      // backpack and ShowItem must not start twice.
      const bool handsAreFull = showEnd || game->PlayerView->Backpack->IsCarryingArtefact();
      if (handsAreFull) return;
      PickUp(source);
    } else if (!Deliver(taker)) {
      pool().PickArtefactEvent.Delete(event);
    }
  }
}

void PickArtefactSystem::PickUp(Entity artefact) {
  const ResType type = pool().Lootable.Get(artefact).ResType;
  if (type == ResType::MAX_PICK) ShowItem(kMaxPickItem, &PickArtefactSystem::Show10PickEnd);
  if (type == ResType::STAFF) ShowItem(kStaffItem, &PickArtefactSystem::ShowStaffEnd);
  // Its death is saved later in this update, and the new count with it.
  GetOrCreateRef(pool().Dead, artefact);
  ++player->PlayerInventory[type];
  LootAnimation(type, game->PlayerEntity, artefact);
}

bool PickArtefactSystem::Deliver(Entity shop) {
  // The last listed artefact that the player holds goes first, and one call hands over a single
  // piece.
  for (const ResType type : config->ArtefactReqs.at(pool().Building.Get(shop).Type) | std::views::reverse) {
    if (player->PlayerInventory[type] < 1) continue;
    --player->PlayerInventory[type];
    ++pool().Inventory.Edit(shop).Value[type];
    pool().PlayerDataChangedEvent.Raise();
    LootAnimation(type, shop, game->PlayerEntity);
    return true;
  }
  return false;
}

void PickArtefactSystem::LootAnimation(ResType resType, Entity toEnt, Entity fromEnt) {
  const auto fly = [&](SceneObject& to, auto landed) -> SceneObject& {
    return FlyModel(config->ResLoot.at(resType), pool().ObjectOf(fromEnt), 0, to, kArtefactFlightTime,
                    landed);
  };
  Backpack& backpack = *game->PlayerView->Backpack;

  if (toEnt == game->PlayerEntity) {
    SceneObject& flying =
        fly(pool().ObjectOf(toEnt), [this, resType](SceneObject& model) { OnPickUpLanded(resType, model); });
    // From the launch, so that a second artefact or a delivery in mid-flight finds the backpack taken.
    if (IsCarried(resType)) backpack.ArtefactGO = flying;
  } else {
    // The carried model is removed before a separate one takes off for the shop, so the backpack
    // is free from the launch on.
    backpack.DeleteArt();
    fly(*pool().Upgrader.Get(toEnt).ArtefactTarget, [this, toEnt](SceneObject& model) {
      model.Destroy();
      pool().Upgrader.Edit(toEnt).RequiredArtefactId = -1;
      pool().UpgraderView.Get(toEnt).Value->ToggleCounter(false);
    });
  }
}

// Runs when the model arrives, though PickUp has already raised the count. A tool's model is
// destroyed here, as its show displays the item; any other model is kept and becomes the one in
// the backpack.
void PickArtefactSystem::OnPickUpLanded(ResType resType, SceneObject& model) {
  pool().PlayerDataChangedEvent.Raise();
  if (!IsCarried(resType)) return model.Destroy();
  SetBackpackArt(model);
  game->CameraSwitcherView->ShowTarget(
      game->PositionService->FindBuildingPosByType(WhoWants(*config, resType)),
      CameraSwitcherView::kFlightTime, true);
}

// Returns the first artefact in config order with a count above zero, or nothing when the player
// carries none.
std::optional<ResType> PickArtefactSystem::GetBackpackArt() const {
  for (const auto& [building, wanted] : config->ArtefactReqs) {
    for (const ResType type : wanted) {
      if (player->PlayerInventory[type] > 0) return type;
    }
  }
  return {};
}

// The parent is set first, since the rotation and position that follow are relative to the
// backpack.
void PickArtefactSystem::SetBackpackArt(SceneObject& loot) {
  Backpack& backpack = *game->PlayerView->Backpack;
  backpack.ArtefactGO = loot;
  loot.SetParent(&backpack.object());
  loot.SetLocalRotation(Euler(kBackpackTilt));
  loot.SetLocalPosition(kZero);
}

// Everything locked here is undone in EndShow, so action must call it. The subscription is stored
// before the show starts, and EndShow needs it to unsubscribe.
void PickArtefactSystem::ShowItem(int i, void (PickArtefactSystem::*action)()) {
  GetOrCreateRef(pool().InvincibleTag, game->PlayerEntity);
  TakeControls(*game->Joystick);
  pool().Anim.Get(game->PlayerEntity).Value->BlockAnim = true;
  showEnd = playerItemShower->AnimCompleteEvent.Add(this, action);
  playerItemShower->ShowItem(i);
}

void PickArtefactSystem::EndShow() {
  pool().InvincibleTag.Delete(game->PlayerEntity);
  pool().Anim.Get(game->PlayerEntity).Value->BlockAnim = false;
  ReturnControls(*game->Joystick);
  // Emptying showEnd also lets OnUpdate accept pick-ups again. It must hold a subscription at this
  // point, as the optional is dereferenced unchecked.
  playerItemShower->AnimCompleteEvent.Remove(*std::exchange(showEnd, {}));
  game->PlayerView->PlayUpgradeEffect();
  pool().PlayerDataChangedEvent.Raise();
}

void PickArtefactSystem::ShowStaffEnd() {
  EndShow();
  player->IsRangeAttackEnabled = true;
}

void PickArtefactSystem::Show10PickEnd() {
  EndShow();
  GrantMaxPick();
}

// Called at the end of the show and at each load with the pickaxe owned. Taking the maximum means
// that a stored level of 11 stays 11, while 4 rises to 9.
void PickArtefactSystem::GrantMaxPick() {
  const int level = std::max(player->Ups[UpType::MINE], kMaxPickLevel);
  SetUpLevel(pool(), *config, game->PlayerEntity, UpType::MINE, level);
  game->PlayerView->SetPick(level);
}

}  // namespace Source::Scripts::inline System::inline Move
