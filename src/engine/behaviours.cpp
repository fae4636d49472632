#include "engine/behaviours.h"

#include "engine/graphics/mesh_renderer.h"

namespace Engine {

void RegisterEngineBehaviours(Registry& registry) {
  // Graphics.
  registry.Add<MeshRenderer>();

  // Physics and animation.

  // UI.
}

}  // namespace Engine
