#pragma once

#include <optional>
#include <vector>

#include "engine/content/content.h"
#include "engine/physics/collider.h"

namespace Engine {

/// The simulation of the scene's colliders and bodies.
class Physics {
 public:
  /// The running colliders on those layers that overlap the sphere, in a stable order.
  std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);
  /// The distance to the first solid collider along the ray. One that the ray starts inside is not hit.
  std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance);
};

}  // namespace Engine
