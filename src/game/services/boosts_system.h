#pragma once

#include "game/framework/game_system.h"
#include "game/services/boost_screens.h"
#include "game/services/gold_reward.h"

/// Offers a boost for a rewarded video every few minutes, and runs the timed ones until the scene ends.
class BoostsSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

  /// These two add to the time that is left.
  void BoostMoveSpeed();
  void BoostAttack();

 private:
  int CalculateReward() const { return GoldReward(*config, player->Ups); }
  void SpawnBooster();
  void BoostButtonPressed();
  /// `status` is whether the video was watched.
  void GetBoost(bool status);
  void GetMoney();
  void HideBooster(float seconds);
  void WaitForNextBooster();

  Ref<BoostersTimersScreen> timers;
  Ref<BoostWindowScreen> screen;

  BoostType currentBoostType = BoostType::MoveSpeed;
  int money = 0;
  /// Seconds until the next offer, and until this one goes.
  float boosterCD = 0, boosterOnScreenTime = 0;
  /// An offer counts as spawned until it has finished hiding.
  bool isBoosterSpawned = false, isBoosterHiding = false;
  bool moveSpeedBoosted = false, attackBoosted = false;
};
