/*
 * Copies the state of the player and the world to the HUD. UpdateUISystem handles events for
 * saving, counters and damage numbers, but goes through every entity with a health bar in each
 * update, because no event is needed for health to differ. The pickaxe system redraws at the start
 * and then only when the player's data has changed. Both write to the bomb screen, one its count
 * and the other its level.
 */
#include "game/presentation/hud_systems.h"

#include "game/framework/bootstrap.h"
#include "game/presentation/hp_bar.h"

namespace Source::Scripts::inline System {

void UpdateUISystem::OnInit() {
  filterPlayerDataChanged = eventWorld().Filter<PlayerDataChangedEvent>();
  filterHpView = world().Filter<HpViewComponent, Hp>();
  filterDamageEvent = eventWorld().Filter<DamageEvent>();
  filterResGet = eventWorld().Filter<ResGetEvent>();
  filterPlayerResGet = eventWorld().Filter<PlayerGetResEvent>();

  screen->Init();
  UpdateUI();
  // Fills the empty queue in enum order, so that the last maxQueueLen types with a counter hold
  // the places. The count of 0 keeps them hidden until RefreshQueue() below puts in the real
  // numbers.
  for (const ResType type : EnumValues<ResType>()) screen->PushRes(type, 0);
  screen->RefreshQueue(player->PlayerInventory);
  UpdateBombUI();
}

void UpdateUISystem::UpdateUI() {
  if (!filterPlayerDataChanged.IsEmpty()) {
    Bootstrap::Instance()->SaveGame();
    screen->RefreshQueue(player->PlayerInventory);
    UpdateBombUI();
  }
  UpdateRecentResources();
  UpdateHealthBars();
}

void UpdateUISystem::UpdateRecentResources() {
  for (Entity event : filterResGet) {
    const ResGetEvent& landing = pool().ResGetEvent.Get(event);
    // A transfer counts whether the player gave or received. The event raised here carries only
    // the type, and the loop below looks up the amount in the inventory.
    if (landing.Sender == game->PlayerEntity || landing.Target == game->PlayerEntity) {
      pool().PlayerGetResEvent.Raise({landing.ResType});
    }
  }
  for (Entity event : filterPlayerResGet) {
    const ResType type = pool().PlayerGetResEvent.Get(event).ResType;
    screen->PushRes(type, player->PlayerInventory[type]);
  }
}

void UpdateUISystem::UpdateHealthBars() {
  constexpr float kUnnoticedWound = 0.01f;
  for (Entity entity : filterHpView) {
    const Hp& hp = pool().Hp.Get(entity);
    // Health is compared with a tolerance because it is a float: 99.995 of 100 counts as full,
    // which hides the bar and sets it to 1.
    const bool wounded = std::abs(hp.CurHp - hp.MaxHp) >= kUnnoticedWound;
    HpBarUIView& bar = *pool().HpView.Get(entity).Value;
    bar.ToggleActive(wounded);
    bar.SetValue(wounded ? hp.CurHp / hp.MaxHp : 1);
  }
  for (Entity event : filterDamageEvent) {
    const DamageEvent& hit = pool().DamageEvent.Get(event);
    // An entity can be hit without having a bar, and then there is nothing to spawn the number
    // from.
    if (!pool().HpView.Has(hit.Target)) continue;
    pool().HpView.Get(hit.Target).Value->AnimateDamageFadeNumber(hit.Damage, pool().ObjectOf(hit.Target));
  }
}

void UpdateUISystem::Describe(Members& members) {
  GameSystemWithScreen::Describe(members);
  members("bombUIScreen", bombUIScreen);
}

void UpdatePickaxeLevelUISystem::OnInit() {
  bombUIScreen = GetInScene<BombUIScreen>();
  filterPlayerDataChanged = eventWorld().Filter<PlayerDataChangedEvent>();
  UpdateUI();
}

void UpdatePickaxeLevelUISystem::UpdateUI() {
  // Upgrades are stored from 0 but shown from 1, so a pickaxe without upgrades reads "LVL 1".
  screen->UpdateUI(player->Ups[UpType::MINE] + 1, player->Ups[UpType::STAFF] + 1);
  bombUIScreen->SetLevel(player->Ups[UpType::BOMB_DAMAGE] + 1);
  screen->ToggleStaffUI(player->IsRangeAttackEnabled);
}

}  // namespace Source::Scripts::inline System
