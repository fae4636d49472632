/*
 * Slides a window between two positions and ties the exit button to hiding it. OnCreate works out
 * the hidden position, and OnFirstFrame then sets rect, which showing and hiding both need.
 */
#include "game/services/fortune_window.h"

#include "game/framework/bootstrap.h"

void GameWindow::OnCreate() {
  constexpr int kScreensBelow = 5;
  hidePosition = {0, -kScreensBelow * App().device.ScreenSize().y, 0};
}

void GameWindow::ShowWindow() {
  // A repeated call does nothing, so the slide and its closing punch are not restarted.
  if (std::exchange(show, true)) return;
  SlideTo(showPosition).OnComplete([this] { Tween::PunchPosition(rect->object(), {0, 50, 0}, 0.3f, 10, 1); });
}

void GameWindow::HideWindow() {
  if (!std::exchange(show, false)) return;
  Bootstrap::Instance()->ChangeGameState(GameStateID::Game);
  SlideTo(hidePosition);
}

Tween GameWindow::SlideTo(Vec3 position) const {
  // Ends a slide still under way, so that two tweens do not pull the window in different
  // directions.
  Tween::Kill(rect->object());
  return Tween::MoveLocalTo(rect->object(), position, showAndHideTime);
}

void FortuneWindowComponent::OnFirstFrame() {
  rect = object().Get<Rect>();
  // The layout's own position is the shown one, so it must be read before the window moves away.
  showPosition = {rect->anchoredPosition(), 0};
  rect->SetAnchoredPosition(hidePosition);
  exitListener = exitButton->clicked.Add([this] {
    if (!busy) HideWindow();
  });
}

void FortuneWindowComponent::OnDestroy() {
  if (exitButton) exitButton->clicked.Remove(exitListener);
}

void FortuneWindowComponent::Describe(Members& members) {
  GameWindow::Describe(members);
  members("exitButton", exitButton);
  members("rotateButtonAD", rotateButtonAD);
  members("rotateButton", rotateButton);
  members("freeSpinText", freeSpinText);
  members("notAvailableAD", notAvailableAD);
  members("wheelScale", wheelScale);
}

void WheelOfFortuneUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("wheelOfFortuneButton", wheelOfFortuneButton);
  members("wheelOfFortuneWindow", wheelOfFortuneWindow);
  members("fortuneFreeIndicator", fortuneFreeIndicator);
}
