#pragma once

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

  void Describe(Members& members) override;
};

}  // namespace Engine
