#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "game/data/game_data.h"

enum class BoostType { MoveSpeed, Attack, Resources, Count };

/// The pop-up that offers a boost.
class BoostWindowScreen final : public Behaviour {
 public:
  Ref<Button> GetButton;
  Ref<SceneObject> BoostObject;

  void PreStart(BoostType type, int64_t money);

  void Describe(Members& members) override;
  void OnDisable() override { Tween::Kill(*Rays); }

 private:
  Ref<SceneObject> IconMoveSpeed, IconAttack, IconResources, Rays;
  Ref<Text> MoneyText;
};

/// Counts the timed boosts down, each on a panel that slides in while it runs.
class BoostersTimersScreen final : public Behaviour {
 public:
  void PreStart(std::shared_ptr<GameData> Game);
  void Upd();
  /// "01:05", or with hundredths "01:05:50".
  static std::string TimeMinSec(float Timer, bool msecs);

  void Describe(Members& members) override;

 private:
  static void UpdatePanel(float& timer, Rect& panel, Vec2 rest, Text& text);

  Ref<Rect> AttackTimer, MoveSpeedTimer;
  Ref<Text> AttackTimerText, MoveSpeedTimerText;
  /// Where the panels rest, off the screen.
  Vec2 AttackTimerPos{0}, MoveSpeedTimerPos{0};
  std::shared_ptr<GameData> game;
};
