/*
 * Keeps a collider's place in Physics up to date. Enabling or moving it only queues it;
 * Physics::UpdateColliders() later calls FindBody() and then Measure(), in that order because the
 * rounding of a box depends on its body. Disabling takes it out of the index at once.
 */
#include "engine/physics/collider.h"

#include "engine/application.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// Only a round volume can slide, so a body's box loses its edges, by this share of its least half size.
constexpr float kBoxRounding = 0.25f;

}  // namespace

void Collider::Describe(Members& members) {
  members("shape", shape);
  members("center", center);
  members("size", size);
  members("radius", radius);
  members("height", height);
  members("trigger", trigger);
}

void Collider::OnLoad() {
  if (std::min({size.x, size.y, size.z, radius, height}) <= 0) throw DataError("expected sizes above 0");
}

void Collider::OnEnable() {
  ContactSource::OnEnable();
  OnMoved();
}

void Collider::OnDisable() {
  ContactSource::OnDisable();
  App().physics().index.Remove(*this);
}

void Collider::OnMoved() {
  // The flag keeps it on the list once, however often it moves before the next update.
  if (!std::exchange(isOutOfDate, true)) App().physics().outOfDate.emplace_back(this);
}

void Collider::FindBody() {
  for (const SceneObject* above = &object(); body && above; above = above->parent()) {
    if (above == &body->object()) return;
  }
  if (body) std::erase(body->solids, Ref(this));
  body = object().FindInParents<RigidBody>();
  if (body && !trigger) body->solids.emplace_back(this);
}

Volume Collider::Measure() const {
  const Vec3 middle = object().matrix() * Vec4(center, 1), scale = glm::abs(object().scale());
  const float width = std::max(scale.x, scale.z);
  if (shape == Shape::Sphere) return Volume::Sphere(middle, radius * std::max(width, scale.y));
  if (shape == Shape::Capsule) return Volume::Capsule(middle, radius * width, height * scale.y);
  const Vec3 half = size * scale / 2.0f;
  // Half sizes of 0.5, 1 and 2 give a rounding of 0.125, taken off each half size so that the
  // faces stay in place.
  const float rounding = body && !trigger ? kBoxRounding * std::min({half.x, half.y, half.z}) : 0;
  return {middle, object().rotation(), half - rounding, rounding};
}

}  // namespace Engine
