#pragma once

#include <vector>

#include "game/framework/game_system.h"
#include "game/services/fortune_wheel.h"
#include "game/services/fortune_window.h"
#include "game/services/gold_reward.h"

/// The fortune wheel: a free spin every so often, by the wall clock, and more for a rewarded video. It fills
/// the slices with gold and boosts, and grants the one that wins.
class FortuneSystem final : public GameSystemWithScreen<WheelOfFortuneUIScreen> {
 public:
  void OnGameStart() override { FortuneWheel::CheckTemplates(); }
  void OnInit() override;
  void OnFocus(bool hasFocus) override;
  void OnDestroy() override;

  void Describe(Members& members) override;

 private:
  /// Catches the countdown up with the time for which the game was away.
  void InitFreeSpin();
  void StartCountdown(float seconds);
  Routine Timer();
  void ShowCountdown();
  void GrantFreeSpin();

  void ShowFortuneWindow();
  void HideFortune();
  int CalculateReward() const { return GoldReward(*config, player->Ups); }
  void SetRandomBonuses();
  void HideSpinButtons();
  void SetFortuneButtonsState();
  void CheckFreeSpin();

  bool CanSpin() const { return currentFortune && !fortuneWindow->busy; }
  void RotateButtonClick();
  void ADButtonClick();
  /// `ad` is false when the video that was to pay for the spin has failed.
  void Rotate(bool ad);
  void FortuneWheelStopped(int index) { GetReward(index); }
  void GetReward(int index);

  Template FortuneWheelTemplate;
  /// Seconds from one free spin to the next.
  float freeCD = 1200;

  Ref<FortuneWindowComponent> fortuneWindow;
  /// Missing while the window is closed.
  Ref<FortuneWheel> currentFortune;
  RoutineHandle timerRoutine;
  /// The gold on each slice.
  std::vector<int> randomBonuses;
};
