/*
 * Carries a saved game into play through the OnInit of six systems, which hand results on through
 * the shared `game` object. First a level view is chosen from the saved level and the levels are
 * hidden; then the pools, factory and position service are made, because the player and level
 * steps need them. The player becomes an entity before the level's own views do. Levels still
 * inactive after that are destroyed, and the last step switches the state to Game.
 */
#include "game/world/loading_systems.h"

#include "game/framework/bootstrap.h"
#include "game/world/fabric.h"
#include "game/world/position_service.h"

void PreCutsceneLoadingSystem::OnInit() {
  // The list only grows: a shorter one is filled up to kLevelCount with new entries, and a longer
  // one keeps its extras.
  player->LevelPlayerDatas.resize(std::max<size_t>(player->LevelPlayerDatas.size(), PlayerData::kLevelCount));
  for (int i = 0; i < std::ssize(levels); ++i) {
    if (i == player->CurrentLevel) game->SceneLevelView = levels[i];
    levels[i]->object().SetActive(false);
  }
}

void PreCutsceneLoadingSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("levels", levels);
}

void EcsLoadingSystem::OnInit() {
  game->Pools = std::make_unique<Pools>(world(), eventWorld());
  game->Fabric = std::make_unique<Fabric>(world(), *player, *game, *config, pool());
  game->PositionService = std::make_unique<PositionService>(world(), pool());
}

void PlayerLoadingSystem::OnInit() {
  game->PlayerEntity = game->Fabric->InitView(*playerView);
  game->CameraSwitcherView = cameraSwitcherView;
  game->Joystick = joystick;
  game->PlayerView = playerView;

  const UpLevels& levels = pool().Ups.Get(game->PlayerEntity).Value;
  playerView->SetPick(levels[UpType::MINE]);
  playerView->SetStaff(levels[UpType::STAFF]);
  playerView->object().SetPosition(game->SceneLevelView->PlayerSP->position());
}

void PlayerLoadingSystem::Describe(Members& members) {
  GameSystem::Describe(members);
  members("playerView", playerView);
  members("cameraSwitcherView", cameraSwitcherView);
  members("joystick", joystick);
}

void LevelLoadingSystem::OnInit() {
  LogFirstGameLaunch();
  SceneObject& level = game->SceneLevelView->object();
  level.SetActive(true);
  for (const Ref<BaseView> view : level.FindAllInChildren<BaseView>()) {
    // An earlier conversion may have destroyed it: with its parent, or as a helper house's ore.
    if (view) InitLevelObject(*view);
  }
}

void LevelLoadingSystem::InitLevelObject(BaseView& view) {
  try {
    game->Fabric->InitView(view);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("level object {}: {}", view.object().Path(), error.what()));
  }
}

void LevelLoadingSystem::LogFirstGameLaunch() {
  if (player->AnalyticsProgress.logedFirstLaunched) return;
  game->Event("first_game_launch");
  player->AnalyticsProgress.logedFirstLaunched = true;
  // Saved at once, so that a later start from this save does not send the event again.
  Bootstrap::Instance()->SaveGame();
}

void DestroyDisabledLevelsSystem::OnInit() {
  for (const Ref<SceneLevelView> level : FindAllInScene<SceneLevelView>(Hidden::Include)) {
    // Relies on the current level having been made active already, or it would be destroyed with
    // the rest.
    if (!level->object().IsActive()) level->object().Destroy();
  }
}

void LastLoadingSystem::OnInit() { Bootstrap::Instance()->ChangeGameState(GameStateID::Game); }
