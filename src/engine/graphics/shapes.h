#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/solids.h"

namespace Engine {

/// One coloured primitive of a model, or a group of them. content/README.md explains the fields.
struct Shape {
  struct Repeat {
    int count = 1;
    Vec3 step = kZero;
    Vec3 turn = kZero;
  };

  Solid solid;
  std::vector<Shape> members;

  Vec3 at = kZero;
  Vec3 turn = kZero;
  Vec3 scale = kOne;
  bool mirror = false;
  Repeat repeat;

  // What is unset comes from the enclosing group.
  std::optional<Color> color;
  std::optional<Color> top;
  std::optional<float> glow;
  std::optional<bool> tinted;
  std::optional<bool> smooth;
  std::optional<float> jitter;

  int seed = 0;
  float mottle = 0;  // the share by which a face may be lighter or darker than its colour
};

Mesh BuildMesh(std::span<const Shape> shapes);

}  // namespace Engine
