#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Clicks when a press that began in its object's Rect ends there.
class Button final : public Behaviour {
 public:
  Signal<> clicked;
  /// Otherwise it looks disabled, and takes presses without clicking.
  bool interactable = true;

  /// The Image on the same object.
  Image& image() const { return object().Get<Image>(); }
  /// Shrinks under a finger. It applies to the drawing only, which leaves the object's scale to the game.
  float DrawnScale() const;

  void Describe(Members& members) override { members("interactable", interactable); }
  void OnFrame() override;
  void OnDisable() override;
  void OnFocus(bool /*hasFocus*/) override { finger.reset(); }

 private:
  friend class Ui;

  std::optional<int> finger;
  bool fingerIsInside = false;
  float depth = 0;  // from 0 at rest to 1 when pressed in
};

}  // namespace Engine
