/*
 * Animates pointers that pulse in size, and places the tutorial's pointer in the world. In each
 * frame that one is first moved and turned, if it has a target, and then pulsed by the base class.
 */
#include "game/presentation/pointers.h"

#include "engine/graphics/mesh_renderer.h"

namespace Source::Scripts::inline View {
namespace {

/// Between these distances from its target, the pointer moves from over the target to beside the player.
constexpr float kNear = 1.5f, kFar = 2.5f;
constexpr float kLead = 0.5f;

}  // namespace

void PulsingPointer::OnCreate() {
  _minSize = Vec3(_sizeRange.x);
  _maxSize = Vec3(_sizeRange.y);
}

void PulsingPointer::OnFrame() {
  if (!_move) return;
  _time += App().time.delta * _speed;
  // The cosine's range of -1 to 1 becomes a blend of 0 to 1. At time 0 the cosine is 1, so the
  // pulse starts at the largest size.
  object().SetLocalScale(glm::mix(_minSize, _maxSize, Remap(std::cos(_time), -1, 1, 0, 1)));
}

void PulsingPointer::Describe(Members& members) {
  members("_move", _move);
  members("_speed", _speed);
  members("_sizeRange", _sizeRange);
}

void TutorialPointerView::SetTarget(SceneObject& newTarget) {
  target = newTarget;
  const MeshRenderer* renderer = newTarget.FindInChildren<MeshRenderer>();
  // A target without a mesh counts as 1 unit high.
  bound = renderer ? renderer->WorldBounds().Size().y : 1;
}

void TutorialPointerView::OnCreate() {
  // The parent has to be read before it is cleared. Detached, the pointer no longer moves with the
  // player, and Place() sets world positions.
  player = object().parent();
  object().SetParent(nullptr);
  PulsingPointer::OnCreate();
}

void TutorialPointerView::OnFrame() {
  if (target) Place();
  PulsingPointer::OnFrame();
}

void TutorialPointerView::Place() {
  const Vec3 way = target->position() - player->position();
  const Vec3 overTarget = target->position() + kUp * (1 + bound);
  const Vec3 byPlayer = player->position() + kUp + Normalized(way) * kLead;
  // At a distance of 2 the blend is 0.5, halfway between the two places. Remap() does not limit
  // its result, so Clamp01() keeps the pointer from overshooting either one.
  object().SetPosition(glm::mix(overTarget, byPlayer, Clamp01(Remap(glm::length(way), kNear, kFar, 0, 1))) +
                       offset);
  // Comes after the move, since the rotation depends on where the pointer stands.
  object().LookAt(target->position());
}

void TutorialPointerView::Describe(Members& members) {
  PulsingPointer::Describe(members);
  members("offset", offset);
}

}  // namespace Source::Scripts::inline View
