#pragma once

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A level's floor, cliffs and hollows, made from rows of characters. The borders between surfaces are
/// rounded and roughened, so that the grid does not show.
class Terrain final : public Asset {
 public:
  /// A part small enough to be culled.
  struct Chunk {
    Mesh mesh;
    bool castsShadow = false;
  };
  /// A box over cells that stop walkers.
  struct Block {
    Bounds bounds;
    int layer = 0;
  };

  std::vector<Chunk> chunks;
  std::vector<Block> blocks;

  void Load(Content& content, const std::string& path) override;
};

/// Puts a Terrain into the scene, as children of its object.
class Ground final : public Behaviour {
 public:
  const Terrain* terrain = nullptr;

  void Describe(Members& members) override { members("terrain", terrain); }
  void OnLoad() override;
  void OnCreate() override;
};

}  // namespace Engine
