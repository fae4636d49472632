/*
 * Links an object to the mesh built from its shapes, and joins Graphics' roster when enabled to be
 * drawn.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/shape_reader.h"

namespace Engine {

void Read(const Reader& reader, const Mesh*& mesh) {
  mesh = &reader.content().Cached<Mesh>(reader, [&] { return BuildMesh(ReadShapes(reader)); });
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh a default Bounds is transformed, so no null is followed.
  return (mesh ? mesh->bounds : Bounds()).Transformed(object().matrix());
}

void MeshRenderer::Describe(Members& members) {
  members("shapes", mesh);
  members("tint", tint);
  members("castsShadow", castsShadow);
}

void MeshRenderer::OnEnable() { App().graphics().renderers.Add(*this); }

}  // namespace Engine
