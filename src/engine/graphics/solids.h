#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// The bare geometry of the primitives that meshes are made of, each about its own origin.
namespace Engine {

/// A closed surface of convex faces, each a list of indices into `points`, clockwise from outside.
struct Solid {
  std::vector<Vec3> points;
  std::vector<std::vector<int>> faces;
};

/// `taper` is the top's share of the bottom's size, in x and z.
Solid MakeBox(Vec3 size, float bevel, Vec2 taper);
Solid MakeSphere(Vec3 size, int sides);
Solid MakeCylinder(float diameter, float height, float taper, int sides);
/// An irregular lump that touches all six sides of its box.
Solid MakeRock(Vec3 size, int seed);
/// `diameter` is that of the tube's centre line. An `arc` runs from +x towards +z.
Solid MakeTorus(float diameter, float thickness, float arc, int sides);
/// `profile` holds (radius, y) pairs. Open ends are capped.
Solid MakeLathe(std::span<const Vec2> profile, int sides);
/// `outline` may run either way round and be concave, but must not cross itself.
Solid MakePrism(std::span<const Vec2> outline, float depth);

/// `points` must not be empty.
Bounds BoundsOf(std::span<const Vec3> points);
/// A number from -1 to 1 that looks random and depends only on its arguments.
float Scatter(int seed, int index);

}  // namespace Engine
