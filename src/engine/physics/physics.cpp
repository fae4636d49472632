#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"

namespace Engine {
namespace {

/// In units: solids this near are in contact, so that one at rest against another stays so.
constexpr float kContactGap = 0.01f;
/// In units a step: how fast a body leaves something that has appeared on top of it.
constexpr float kEscapeStride = 0.1f;
/// A slide goes in strides of half the volume's radius, but none shorter than this.
constexpr float kLeastStride = 0.01f;
/// Enough to settle in a corner.
constexpr int kMostPushes = 4;
/// The least y of a surface's normal at which it carries a character.
constexpr float kGroundSlope = 0.7f;

LayerMask LayersTouching(int layer) { return App().content.LayersTouching(layer); }

Collider& AsCollider(Ref<ContactSource> source) { return static_cast<Collider&>(*source); }

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  UpdateColliders();
  const Volume sphere = Volume::Sphere(center, radius);
  std::vector<Ref<Collider>> overlapping;
  for (Collider* collider : index.Search(sphere.BoundingBox(), layers)) {
    if (Touch(sphere, collider->volume)) overlapping.emplace_back(collider);
  }
  return overlapping;
}

std::optional<float> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
  UpdateColliders();
  direction = Normalized(direction);
  const Vec3 end = origin + direction * maxDistance;
  std::optional<float> nearest;
  for (const Collider* collider : index.Search(Union({origin, origin}, {end, end}), LayerMask{~0u})) {
    if (collider->trigger) continue;
    const auto hit = DistanceAlongRay(collider->volume, origin, direction, nearest.value_or(maxDistance));
    if (hit) nearest = hit;
  }
  return nearest;
}

void Physics::ShowBodies(float share) {
  bodies.ForEach([share](RigidBody& body) { body.Show(share); });
}

void Physics::Step() {
  UpdateColliders();
  bodies.ForEach([](RigidBody& body) { body.Step(); });
  UpdateColliders();
  FindContacts();
  for (const Contacts::Pair& pair : contacts.pairs()) {
    if (!pair.first->trigger && !pair.second->trigger) {
      Separate(AsCollider(pair.first), AsCollider(pair.second));
    }
  }
  contacts.Deliver();
}

void Physics::UpdateColliders() {
  for (const Ref<Collider> ref : outOfDate) {
    Collider* collider = ref.Get();
    if (!collider) continue;
    collider->isOutOfDate = false;
    if (!collider->IsRunning()) continue;
    collider->FindBody();
    const Volume volume = collider->Measure();
    if (collider->indexEntry.leaf && volume == collider->volume) continue;
    collider->volume = volume;
    collider->bounds = volume.BoundingBox(kContactGap);
    index.Put(*collider);
    if (!std::exchange(collider->hasMoved, true)) moved.push_back(ref);
  }
  outOfDate.clear();
}

void Physics::FindContacts() {
  for (const Contacts::Pair& pair : contacts.pairs()) {
    if (!pair.IsLive()) continue;
    Collider &a = AsCollider(pair.first), &b = AsCollider(pair.second);
    if (!a.hasMoved && !b.hasMoved) contacts.Add(a, b);
  }
  for (const Ref<Collider> ref : moved) {
    if (!ref) continue;
    Collider& collider = *ref;
    collider.hasMoved = false;
    if (!collider.IsRunning()) continue;
    for (Collider* other : index.Search(collider.bounds, LayersTouching(collider.object().layer))) {
      // One that has moved too has its own turn yet to come.
      if (other == &collider || other->hasMoved) continue;
      const bool solid = !collider.trigger && !other->trigger;
      if (collider.body == other->body && (collider.body || solid)) continue;
      if (Touch(collider.volume, other->volume, solid ? kContactGap : 0)) contacts.Add(collider, *other);
    }
  }
  moved.clear();
  contacts.Commit();
}

void Physics::Separate(const Collider& a, const Collider& b) {
  if (!a.IsFree()) {
    if (b.IsFree()) Separate(b, a);
    return;
  }
  RigidBody& body = *a.body;
  std::optional<Vec3> push = WayOut(a.volume, b.volume, body.planar);
  if (push == kZero) return;
  if (!push) {
    const Vec3 away = Normalized(body.Constrained(a.volume.center - b.volume.center));
    push = (away == kZero ? kRight : away) * kEscapeStride;
  }
  // The lighter gives way more, and what a wall keeps the other from giving is left to this one.
  if (b.IsFree()) *push += b.body->Displace(*push * -(body.mass / (body.mass + b.body->mass)));
  body.Displace(*push);
  UpdateColliders();
}

Physics::SlideResult Physics::Slide(const Volume& volume, int layer, Vec3 offset, bool planar) {
  const Bounds path =
      Union(volume.BoundingBox(volume.radius), volume.Shifted(offset).BoundingBox(volume.radius));
  obstacles.clear();
  for (const Collider* other : index.Search(path, LayersTouching(layer))) {
    if (!other->trigger && !other->IsFree()) obstacles.push_back(other);
  }
  if (obstacles.empty()) return {offset};

  const float strides =
      std::max(1.0f, std::ceil(glm::length(offset) / std::max(volume.radius / 2, kLeastStride)));
  SlideResult result;
  for (float stride = 0; stride < strides; ++stride) {
    Vec3 reached = result.offset + offset / strides;
    for (int pushes = 0;; ++pushes) {
      const std::optional<Vec3> push = LongestWayOut(volume, reached, planar);
      if (push == kZero) break;
      if (!push) return result;  // squeezed: better to stop than to be pressed through
      if (pushes == kMostPushes) break;
      reached += *push;
      result.grounded |= Normalized(*push).y > kGroundSlope;
    }
    result.offset = reached;
  }
  return result;
}

// Taking the longest is what hides the seams of a wall: once out of the face that it is in front of, the
// volume no longer reaches the corner of the next box.
std::optional<Vec3> Physics::LongestWayOut(const Volume& start, Vec3 offset, bool planar) const {
  const Volume volume = start.Shifted(offset);
  const Bounds bounds = volume.BoundingBox();
  Vec3 longest = kZero;
  for (const Collider* obstacle : obstacles) {
    if (!Intersect(bounds, obstacle->bounds)) continue;
    const std::optional<Vec3> way = WayOut(volume, obstacle->volume, planar);
    // What it started deep inside must not hold it there.
    if (!way && WayOut(start, obstacle->volume, planar)) return {};
    if (way && LengthSquared(*way) > LengthSquared(longest)) longest = *way;
  }
  return longest;
}

void Physics::Report2DOverlaps() {
  traced.clear();
  colliders2D.ForEach([this](Collider2D& collider) {
    collider.TraceOutline();
    for (Collider2D* other : traced) {
      if (!(collider.trigger && other->trigger) && collider.Overlaps(*other)) {
        contacts2D.Add(collider, *other);
      }
    }
    traced.push_back(&collider);
  });
  contacts2D.Commit();
  contacts2D.Deliver();
}

}  // namespace Engine
