#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Holds its object as near to its parent as it can be without leaving the nearest Rect above it.
class Confine final : public Behaviour {
 public:
  void OnLateFrame() override;
};

}  // namespace Engine
