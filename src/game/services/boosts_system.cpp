/*
 * Runs the cycle of boost offers: wait out a cooldown, show a random offer once a rewarded video
 * is loaded, and hide it when it is claimed or its time is up. The cooldown starts again when the
 * hiding animation completes. Claiming goes from the button through the ad loader to a callback
 * that applies the boost. The timed boosts share their remaining seconds with the timers screen
 * through the game data.
 */
#include "game/services/boosts_system.h"

#include "game/framework/bootstrap.h"
#include "game/services/iron_source_loader.h"

namespace {

// Seconds for which the offer grows or shrinks.
constexpr float kAppearTime = 0.5f, kExpireTime = 0.5f, kClaimTime = 0.1f;

}  // namespace

void BoostsSystem::OnInit() {
  timers = GetInScene<BoostersTimersScreen>(Hidden::Include);
  screen = GetInScene<BoostWindowScreen>(Hidden::Include);
  timers->PreStart(game);
  screen->GetButton->clicked.Add(this, &BoostsSystem::BoostButtonPressed);
  WaitForNextBooster();
}

void BoostsSystem::OnUpdate() {
  boosterCD -= App().time.delta;
  // The cooldown keeps falling below zero until a video is loaded, so the offer then appears at
  // once. While an offer is up this stays true, and SpawnBooster turns the repeat away.
  if (boosterCD <= 0 && IronSourceLoader::instance()->IsRewardLoaded()) SpawnBooster();

  // Upd lowers the timers before the checks below, so a boost is switched off in the same update
  // in which its time reaches zero.
  timers->Upd();
  if (moveSpeedBoosted && game->BoostMoveSpeedTimer <= 0) moveSpeedBoosted = game->MoveSpeedActive = false;
  if (attackBoosted && game->BoostAttackTimer <= 0) attackBoosted = game->BoostAttack = false;

  if (!isBoosterSpawned || isBoosterHiding) return;
  boosterOnScreenTime -= App().time.delta;
  if (boosterOnScreenTime <= 0) HideBooster(kExpireTime);
}

void BoostsSystem::BoostMoveSpeed() {
  game->BoostMoveSpeedTimer += config->BoosterMoveSpeedTime;
  moveSpeedBoosted = game->MoveSpeedActive = true;
}

void BoostsSystem::BoostAttack() {
  game->BoostAttackTimer += config->BoosterAttackTime;
  attackBoosted = game->BoostAttack = true;
}

void BoostsSystem::GetMoney() {
  player->PlayerInventory[ResType::GOLD] += money;
  pool().PlayerDataChangedEvent.Raise();
}

void BoostsSystem::SpawnBooster() {
  if (isBoosterSpawned) return;
  currentBoostType = static_cast<BoostType>(App().random.Int(0, static_cast<int>(BoostType::Count)));
  // Fixed when the offer is made, so the sum shown in the window is the sum paid out.
  if (currentBoostType == BoostType::Resources) money = CalculateReward();
  screen->PreStart(currentBoostType, money);
  screen->BoostObject->SetActive(true);
  Tween::ScaleTo(*screen->BoostObject, kOne, kAppearTime);
  isBoosterSpawned = true;
}

void BoostsSystem::BoostButtonPressed() {
  if (!isBoosterHiding) IronSourceLoader::instance()->ShowReward([this](bool status) { GetBoost(status); });
}

void BoostsSystem::GetBoost(bool status) {
  // Without a watched video the offer stays up, and its time goes on running.
  if (!status) return;
  if (currentBoostType == BoostType::MoveSpeed) BoostMoveSpeed();
  if (currentBoostType == BoostType::Attack) BoostAttack();
  if (currentBoostType == BoostType::Resources) GetMoney();
  Bootstrap::Instance()->SaveGame();
  HideBooster(kClaimTime);
}

void BoostsSystem::HideBooster(float seconds) {
  isBoosterHiding = true;
  // Stops a growing animation that may still be running, which would otherwise pull the scale
  // against the shrinking one.
  Tween::Kill(*screen->BoostObject);
  Tween::ScaleTo(*screen->BoostObject, kZero, seconds).OnComplete([this] {
    screen->BoostObject->SetActive(false);
    WaitForNextBooster();
  });
}

void BoostsSystem::WaitForNextBooster() {
  isBoosterSpawned = isBoosterHiding = false;
  boosterCD = config->BoostersCD;
  boosterOnScreenTime = config->BoostersOnScreen;
}
