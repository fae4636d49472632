/*
 * Builds child objects from a terrain: one renderer for each chunk and one collider for each
 * block.
 */
#include "engine/graphics/ground.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"

namespace Engine {

void Ground::OnLoad() {
  if (!terrain) throw DataError("expected a terrain");
}

void Ground::OnCreate() {
  for (const Terrain::Chunk& chunk : terrain->chunks) {
    auto& renderer = object().AddChild("Chunk").Add<MeshRenderer>();
    // Points into the terrain, whose chunks must therefore stay in place while the renderer lives.
    renderer.mesh = &chunk.mesh;
    renderer.castsShadow = chunk.castsShadow;
  }
  for (const Terrain::Block& block : terrain->blocks) {
    // Gets its tag, layer and size before Adopt() hands it over.
    auto wall = std::make_unique<SceneObject>();
    wall->name = "Wall";
    wall->tag = object().tag;
    wall->layer = block.layer;
    wall->SetLocalPosition(block.bounds.Center());
    wall->Add<Collider>().size = block.bounds.Size();
    object().Adopt(std::move(wall));
  }
}

}  // namespace Engine
