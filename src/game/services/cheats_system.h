#pragma once

#include "engine/ui/button.h"
#include "game/framework/game_system.h"

/// The developers' buttons. Their panel is shown only in a build configured with -DMINER_CHEATS=ON.
class CheatsSystem final : public GameSystem {
 public:
  void OnInit() override;

  void Describe(Members& members) override;

 private:
  static constexpr int kAnyFrameRate = -1;

  void GetRes();
  void Get400AS();
  void ToggleRangeAttack();
  void RaisePickLevel();
  void GoToSecondLevel();

  int fps = kAnyFrameRate;
  Ref<SceneObject> panel;
  /// One whose own object is inactive at the start stays dead.
  Ref<Button> resCheatButton, asCheatButton, rangeCheatButton, secondLvlButton, incPickButton;
};
