#pragma once

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/graphics/mesh.h"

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

}  // namespace Engine
