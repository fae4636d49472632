#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A level's light and haze. The one that was shown last holds; without any, Daylight's defaults do.
class Lighting final : public Behaviour {
 public:
  Daylight light;

  void Describe(Members& members) override;
  void OnEnable() override;
};

}  // namespace Engine
