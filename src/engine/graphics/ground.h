#pragma once

#include "engine/graphics/terrain.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Puts a Terrain into the scene, as children of its object.
class Ground final : public Behaviour {
 public:
  const Terrain* terrain = nullptr;

  void Describe(Members& members) override { members("terrain", terrain); }
  void OnLoad() override;
  void OnCreate() override;
};

}  // namespace Engine
