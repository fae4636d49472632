/*
 * Enters the engine's own behaviour classes in a registry, so that content can name them.
 * Content's constructor calls this before it opens any file. The object builder looks classes up
 * there by name, and a name that it does not find fails the build.
 */
#include "engine/behaviours.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/ground.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/ui/confine.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace Engine {

void RegisterEngineBehaviours(Registry& registry) {
  // Graphics.
  registry.Add<Camera, CameraNoise, Ground, Lighting, MeshRenderer, ParticleEmitter, VirtualCamera>();

  // Physics and animation.
  registry.Add<Animator, CharacterController, Collider, Collider2D, RigidBody>();

  // UI.
  registry.Add<Canvas, Rect, Image, Text, Button, Layout, Confine, Joystick>();
}

}  // namespace Engine
