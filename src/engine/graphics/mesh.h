#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/math.h"

namespace Engine {

struct Vertex {
  Vec3 normal;
  glm::u8vec4 color;    // sRGB with straight alpha
  std::uint32_t point;  // index into the mesh's points
};

/// A flat, convex polygon of consecutive vertices, which run clockwise when seen from outside.
struct Face {
  Vec4 plane;  // its dot product with (position, 1) is above 0 on the outside
  std::uint32_t firstVertex = 0;
  std::uint16_t vertexCount = 0;
  std::uint8_t glow = 0;  // 255 ignores light and shadow
  bool tinted = false;
};

struct Mesh {
  std::vector<Vec3> points;
  std::vector<Vertex> vertices;
  std::vector<Face> opaque;
  std::vector<Face> translucent;
  Bounds bounds;
};

}  // namespace Engine
