#pragma once

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "game/framework/ui_screen.h"

/// A window that waits far below the screen, and slides in and out.
class GameWindow : public Behaviour {
 public:
  bool IsShown() const { return show; }
  void ShowWindow();
  /// Also returns to the Game state.
  virtual void HideWindow();

  void Describe(Members& members) override { members("showAndHideTime", showAndHideTime); }
  void OnCreate() override;

 protected:
  GameWindow() = default;

  Ref<Rect> rect;
  Vec3 showPosition{0}, hidePosition{0};

 private:
  Tween SlideTo(Vec3 position) const;

  float showAndHideTime = 0.3f;
  bool show = false;
};

/// The fortune wheel's window. Its first child holds the wheel.
class FortuneWindowComponent final : public GameWindow {
 public:
  Ref<Button> exitButton, rotateButtonAD, rotateButton;
  Ref<Text> freeSpinText;
  Ref<SceneObject> notAvailableAD;
  /// From the start of a spin until the window hides. The buttons do nothing meanwhile.
  bool busy = false;

  SceneObject& WheelHolder() const { return object().Child(0); }
  /// A wheel scales itself by the screen's width, and so does the canvas: the holder undoes the first.
  void Fit(const SceneObject& wheel) const { WheelHolder().SetLocalScale(wheelScale / wheel.localScale()); }

  void Describe(Members& members) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  /// Design pixels to each of the wheel's units.
  float wheelScale = 1;
  Subscription exitListener{};
};

class WheelOfFortuneUIScreen final : public UIScreen {
 public:
  Button& WheelOfFortuneButton() const { return *wheelOfFortuneButton; }
  FortuneWindowComponent& WheelOfFortuneWindow() const { return *wheelOfFortuneWindow; }
  SceneObject& FortuneFreeIndicator() const { return *fortuneFreeIndicator; }

  void Describe(Members& members) override;

 private:
  Ref<Button> wheelOfFortuneButton;
  Ref<FortuneWindowComponent> wheelOfFortuneWindow;
  Ref<SceneObject> fortuneFreeIndicator;
};
