#pragma once

#include <optional>

#include "engine/host.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Appears under a finger that lands where nothing else takes it. The arrow keys and WASD deflect it too.
class Joystick final : public Behaviour {
 public:
  /// Up to length 1; zero while it is released or hidden.
  Vec2 Direction() const { return direction; }
  /// As if the finger were lifted.
  void Release();

  void Describe(Members& members) override;
  void OnCreate() override { Show(); }
  void OnEnable() override;
  void OnDisable() override { Release(); }
  void OnFocus(bool /*hasFocus*/) override { Release(); }

 private:
  friend class Ui;

  void Grab(const PointerEvent& press);
  /// Ignores all fingers but the one that holds it.
  void Follow(const PointerEvent& event);
  /// Unless a finger holds it.
  void FollowKeys(const Input& input);
  void Show();

  /// Shown, where the finger landed, while there is one; `knob` is its child.
  Ref<SceneObject> base, knob;
  float radius = 120;  // design pixels to full deflection

  std::optional<int> finger;
  Vec2 origin{0};  // pixels
  Vec2 direction{0};
};

}  // namespace Engine
