/*
 * Wires the developers' cheat buttons to actions that change the player's data, stats or level
 * directly. Where the change affects saved or displayed data, the action also raises the event
 * that announces it.
 */
#include "game/services/cheats_system.h"

#include "game/world/base_view.h"
#include "game/world/player_stats.h"

void CheatsSystem::OnInit() {
  if (fps != kAnyFrameRate) App().device.SetTargetFrameRate(fps);
  panel->SetActive(MINER_CHEATS);

  // Takes the handler as a member pointer, so that the check for an inactive button is written
  // once for all five.
  const auto wire = [this](Ref<Button> button, void (CheatsSystem::*cheat)()) {
    if (button->object().IsActive()) button->clicked.Add(this, cheat);
  };
  wire(resCheatButton, &CheatsSystem::GetRes);
  wire(asCheatButton, &CheatsSystem::Get400AS);
  wire(rangeCheatButton, &CheatsSystem::ToggleRangeAttack);
  wire(incPickButton, &CheatsSystem::RaisePickLevel);
  wire(secondLvlButton, &CheatsSystem::GoToSecondLevel);
}

void CheatsSystem::GetRes() {
  using enum ResType;
  for (const ResType type :
       {STONE, GOLD, IRON_ORE, IRON_INGOT, SMOOTH_STONE, CRYSTAL, WOOD, PLANK, MUSHROOM}) {
    // Sets the amount instead of adding to it, so a larger stock drops to 5000.
    player->PlayerInventory[type] = 5000;
  }
  player->PlayerInventory[BOMB] = 500;
  pool().PlayerDataChangedEvent.Raise();
}

void CheatsSystem::Get400AS() { pool().AttackSpeed.Edit(game->PlayerEntity).Value = 400; }

void CheatsSystem::ToggleRangeAttack() { player->IsRangeAttackEnabled = !player->IsRangeAttackEnabled; }

void CheatsSystem::RaisePickLevel() {
  // Capped at the last configured level: if that is 9, a player at 9 gets min(10, 9) and stays
  // there.
  const int level = std::min(player->Ups[UpType::MINE] + 1, config->LastLevel(UpType::MINE));
  SetUpLevel(pool(), *config, game->PlayerEntity, UpType::MINE, level);
  // The stats and the visible pick are separate, so the view has to be told of the new level too.
  game->PlayerView->SetPick(level);
  pool().PlayerDataChangedEvent.Raise();
}

void CheatsSystem::GoToSecondLevel() {
  // Set before the load is requested, so that the loading scene finds the level it should build.
  game->LevelToInit = 1;
  pool().LoadSceneAsyncEvent.Raise();
}

void CheatsSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("fps", fps);
  members("panel", panel);
  members("resCheatButton", resCheatButton);
  members("asCheatButton", asCheatButton);
  members("rangeCheatButton", rangeCheatButton);
  members("secondLvlButton", secondLvlButton);
  members("incPickButton", incPickButton);
}
