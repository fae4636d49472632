/*
 * Slides a capsule along the scenery through Physics::Slide() and moves the object by the offset
 * that comes back, without waiting for a physics step.
 */
#include "engine/physics/character_controller.h"

#include "engine/application.h"
#include "engine/physics/physics.h"

namespace Engine {

void CharacterController::Describe(Members& members) {
  members("center", center);
  members("radius", radius);
  members("height", height);
}

void CharacterController::Move(Vec3 offset) {
  Physics& physics = App().physics();
  // Without this, the slide would meet colliders where they stood before their objects last moved.
  physics.UpdateColliders();
  const Vec3 scale = glm::abs(object().scale());
  const Volume capsule = Volume::Capsule(object().matrix() * Vec4(center, 1),
                                         radius * std::max(scale.x, scale.z), height * scale.y);
  const Physics::SlideResult slide = physics.Slide(capsule, object().layer, offset, /*planar=*/false);
  grounded = slide.grounded;
  object().SetPosition(object().position() + slide.offset);
}

}  // namespace Engine
