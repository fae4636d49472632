#include "engine/behaviours.h"

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"

namespace Engine {

void RegisterEngineBehaviours(Registry& registry) {
  // Graphics.
  registry.Add<MeshRenderer>();

  // Physics and animation.
  registry.Add<Animator>();

  // UI.
}

}  // namespace Engine
