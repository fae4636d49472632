/*
 * Drives the boost offer's pop-up and the two countdown panels. The remaining seconds live in
 * GameData, where BoostsSystem adds to them; the timers screen counts them down on each Upd and
 * moves its panels to match. Its PreStart has to come before the first Upd, since it supplies the
 * game data and the resting positions.
 */
#include "game/services/boost_screens.h"

void BoostWindowScreen::PreStart(BoostType type, int64_t money) {
  object().SetActive(true);
  IconMoveSpeed->SetActive(type == BoostType::MoveSpeed);
  IconAttack->SetActive(type == BoostType::Attack);
  IconResources->SetActive(type == BoostType::Resources);
  if (type == BoostType::Resources) MoneyText->text = std::to_string(money);

  // Both tweens work relative to the current pose and never end, so the old ones are killed and
  // the pose reset; otherwise each new offer would start from wherever the last one stopped.
  Tween::Kill(*Rays);
  Rays->SetLocalScale(kOne);
  Rays->SetLocalRotation(kNoRotation);
  Tween::SpinBy(*Rays, {0, 0, 360}, 2).Eased(Ease::Linear).Forever();
  Tween::PunchScale(*Rays, Vec3(0.3f), 1, 1, 0.5f).Eased(Ease::InOutSine).Forever();
}

void BoostWindowScreen::Describe(Members& members) {
  members("GetButton", GetButton);
  members("BoostObject", BoostObject);
  members("IconMoveSpeed", IconMoveSpeed);
  members("IconAttack", IconAttack);
  members("IconResources", IconResources);
  members("MoneyText", MoneyText);
  members("Rays", Rays);
}

void BoostersTimersScreen::PreStart(std::shared_ptr<GameData> Game) {
  game = std::move(Game);
  // Read while the panels are still at rest. Taken with a panel slid out, the position would shift
  // its resting place by the slide.
  AttackTimerPos = AttackTimer->anchoredPosition();
  MoveSpeedTimerPos = MoveSpeedTimer->anchoredPosition();
}

void BoostersTimersScreen::Upd() {
  UpdatePanel(game->BoostAttackTimer, *AttackTimer, AttackTimerPos, *AttackTimerText);
  UpdatePanel(game->BoostMoveSpeedTimer, *MoveSpeedTimer, MoveSpeedTimerPos, *MoveSpeedTimerText);
}

void BoostersTimersScreen::UpdatePanel(float& timer, Rect& panel, Vec2 rest, Text& text) {
  constexpr Vec2 kSlide{200, 0};
  constexpr float kSlideRate = 5;  // share of the remaining way, a second
  const float delta = App().time.delta;
  timer = std::max(timer - delta, 0.0f);
  const Vec2 target = timer > 0 ? rest + kSlide : rest;
  // With a delta of 0.02 s the share is 0.1, so a panel 200 units away moves 20, then 18 of the
  // remaining 180. The clamp keeps a frame longer than 0.2 s from overshooting.
  panel.SetAnchoredPosition(glm::mix(panel.anchoredPosition(), target, Clamp01(delta * kSlideRate)));
  text.text = TimeMinSec(timer, false);
}

std::string BoostersTimersScreen::TimeMinSec(float Timer, bool msecs) {
  // The fraction is cut off, so the last second reads 00:00. Minutes do not roll over into hours:
  // 3725 s gives 62:05.
  const int seconds = static_cast<int>(Timer);
  std::string text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  if (msecs) text += fmt::format(":{:02}", static_cast<int>(glm::fract(Timer) * 100));
  return text;
}

void BoostersTimersScreen::Describe(Members& members) {
  members("AttackTimer", AttackTimer);
  members("MoveSpeedTimer", MoveSpeedTimer);
  members("AttackTimerText", AttackTimerText);
  members("MoveSpeedTimerText", MoveSpeedTimerText);
}
