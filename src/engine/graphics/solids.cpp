/*
 * Makes closed solids, for the most part by laying rings of points and letting Skin stitch each
 * ring to the next. Spheres and cylinders are only profiles handed to MakeLathe. A rock uses rings
 * just to spread its points and takes its faces from their convex hull, while a prism cuts its
 * ends into triangles because its outline may be concave. Faces that meet within a skin share
 * point indices, which later smoothing depends on. All randomness comes from Scatter, which keeps
 * no state, so equal arguments give equal solids.
 */
#include "engine/graphics/solids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kTubeSides = 6;

using Loop = std::vector<int>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vec2> outline) {
  // The shoelace formula: a unit square run anticlockwise from the origin sums to 2, so its area
  // is 1.
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

// Calls `pointAt` once for each index in rising order, which MakeRock needs for its sequence of
// draws.
Loop AddRing(Solid& solid, int count, auto pointAt) {
  Loop ring;
  for (int i = 0; i < count; ++i) {
    ring.push_back(static_cast<int>(solid.points.size()));
    solid.points.push_back(pointAt(i));
  }
  return ring;
}

/// Joins each ring to the next and caps the two ends. A ring of one point is a tip. Rings run clockwise when
/// seen from the last one.
void Skin(Solid& solid, const std::vector<Loop>& rings, bool capped) {
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const Loop &low = rings[r], &high = rings[r + 1];
    for (size_t i = 0; i < std::max(low.size(), high.size()); ++i) {
      // The remainders let a tip stand in for every point of its ring. The two rings must
      // otherwise be equally long.
      Loop face{low[i % low.size()], low[(i + 1) % low.size()], high[(i + 1) % high.size()],
                high[i % high.size()]};
      // Beside a tip two neighbouring corners are the same: {a, b, tip, tip} becomes a triangle.
      // Between two tips only two corners remain, and the face is dropped.
      face.erase(std::unique(face.begin(), face.end()), face.end());
      if (face.size() > 2) solid.faces.push_back(std::move(face));
    }
  }
  if (!capped) return;
  // The first cap looks the other way from the last, so its order is reversed.
  if (rings.front().size() > 2) solid.faces.emplace_back(rings.front().rbegin(), rings.front().rend());
  if (rings.back().size() > 2) solid.faces.push_back(rings.back());
}

/// The triangles of the convex hull, by trying them all: a rock has some twenty points.
std::vector<Loop> Hull(const std::vector<Vec3>& points) {
  std::vector<Loop> faces;
  const int count = static_cast<int>(points.size());
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      for (int c = b + 1; c < count; ++c) {
        // Doubles keep the sign of the side test reliable for nearly flat groups of points.
        const glm::dvec3 origin = points[a];
        const glm::dvec3 normal = glm::cross(glm::dvec3(points[b]) - origin, glm::dvec3(points[c]) - origin);
        bool above = false, below = false;
        for (int other = 0; other < count && !(above && below); ++other) {
          if (other == a || other == b || other == c) continue;
          (glm::dot(normal, glm::dvec3(points[other]) - origin) > 0 ? above : below) = true;
        }
        // A triangle belongs to the hull if all other points lie on one side of it. If they are
        // below, the normal already points outwards; otherwise two corners swap. A rock's 21
        // points make 1330 candidates.
        if (above != below) faces.push_back(below ? Loop{a, b, c} : Loop{a, c, b});
      }
    }
  }
  return faces;
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<Loop> Triangulate(const std::vector<Vec2>& outline) {
  Loop left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto corner = [&](size_t i) {
    return Loop{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
  };
  const auto isEar = [&](const Loop& ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // An ear turns left and holds none of the remaining points, not even on its edges. Points are
    // compared by position, so one that coincides with a corner does not count.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                    Cross(a - c, p - c) >= 0;
           });
  };
  std::vector<Loop> triangles;
  for (size_t i = 0; left.size() > 2 && i < left.size();) {
    if (!isEar(corner(i))) {
      ++i;
      continue;
    }
    triangles.push_back(corner(i));
    std::erase(left, triangles.back()[1]);
    // Cutting an ear can turn an earlier corner into one, so the search starts over. It ends when
    // two points are left or a whole pass finds no ear.
    i = 0;
  }
  return triangles;
}

}  // namespace

Bounds BoundsOf(std::span<const Vec3> points) {
  Bounds bounds{points.front(), points.front()};
  for (Vec3 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

float Scatter(int seed, int index) {
  // Unsigned, so that negative seeds and overflow wrap around predictably. Adding 1 keeps seed 0
  // and index 0 from hashing to zero.
  std::uint32_t bits = static_cast<std::uint32_t>(seed) * 0x9e3779b9u + static_cast<std::uint32_t>(index) + 1;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so the
  // result never quite reaches 1.
  return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 23) - 1;
}

Solid MakeBox(Vec3 size, float bevel, Vec2 taper) {
  constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  const Vec3 half = size / 2.0f;
  // At most half the shortest side, or the ends would turn inside out. A side of zero length thus
  // leaves no bevel.
  bevel = std::min({bevel, half.x, half.y, half.z});
  const Vec2 inner = Vec2(half.x, half.z) - bevel;

  Solid solid;
  const auto place = [&](Vec2 flat, float y) {
    // The bottom keeps its full size and the top gets `taper`: with 0.5, the middle is scaled by
    // 0.75.
    flat *= glm::mix(Vec2(1), taper, size.y > 0 ? y / size.y + 0.5f : 0);
    return Vec3(flat.x, y, flat.y);
  };
  const auto end = [&](float y) {
    return AddRing(solid, 4, [&](int i) { return place(kCorners[i] * inner, y); });
  };
  const Loop bottom = end(-half.y), top = end(half.y);
  if (bevel <= 0) {
    Skin(solid, {bottom, top}, true);
    return solid;
  }

  // Each corner of an end meets two points of the eight-sided wall.
  const auto wall = [&](float y) {
    return AddRing(solid, 8, [&](int i) {
      // The offsets go z, x, x, z and repeat, which keeps the eight points in order around the
      // wall. With half sizes of 1 and a bevel of 0.2, the first corner gives (0.8, 1) and (1,
      // 0.8).
      const Vec2 outwards = (i + i / 2) % 2 == 0 ? Vec2(0, bevel) : Vec2(bevel, 0);
      return place(kCorners[i / 2] * (inner + outwards), y);
    });
  };
  // Brings an end to eight entries to match the wall. Skin then makes a triangle at each doubled
  // corner and a quad along each side.
  const auto doubled = [](const Loop& f) { return Loop{f[0], f[0], f[1], f[1], f[2], f[2], f[3], f[3]}; };
  Skin(solid, {doubled(bottom), wall(bevel - half.y), wall(half.y - bevel), doubled(top)}, false);
  solid.faces.emplace_back(bottom.rbegin(), bottom.rend());
  solid.faces.push_back(top);
  return solid;
}

Solid MakeSphere(Vec3 size, int sides) {
  const int bands = std::max(2, (sides + 2) / 2);
  // The poles are given as exact zeros, so that MakeLathe turns them into tips.
  std::vector<Vec2> profile{{0, -0.5f}};
  for (int i = 1; i < bands; ++i) {
    profile.emplace_back(std::sin(kPi * i / bands) / 2, -std::cos(kPi * i / bands) / 2);
  }
  profile.emplace_back(0, 0.5f);

  // Flat facets lie inside the true sphere: widen it until it has the size that was asked for.
  Solid solid = MakeLathe(profile, sides);
  float width = 0;
  for (Vec3 point : solid.points) width = std::max({width, 2 * std::abs(point.x), 2 * std::abs(point.z)});
  for (Vec3& point : solid.points) point *= size / Vec3(width, 1, width);
  return solid;
}

Solid MakeCylinder(float diameter, float height, float taper, int sides) {
  // A taper of 0 makes the upper ring a tip, and so a cone.
  const Vec2 profile[] = {{diameter / 2, -height / 2}, {diameter / 2 * taper, height / 2}};
  return MakeLathe(profile, sides);
}

Solid MakeRock(Vec3 size, int seed) {
  struct Tier {
    int points;
    float radius, y, roughness;
  };
  constexpr Tier kTiers[] = {
      {5, 0.95f, -1, 0.01f}, {6, 1.06f, -0.3f, 0.25f}, {6, 0.95f, 0.5f, 0.24f}, {4, 0.62f, 0.95f, 0.06f}};
  constexpr float kSquareness = 0.55f;  // 0 is round, 1 reaches into the box's corners

  Solid solid;
  int draws = 0;
  // All tiers share one counter, so adding or moving a draw changes every point after it.
  const auto random = [&] { return Scatter(seed, draws++); };
  for (const Tier& tier : kTiers) {
    const float start = random() * kPi;
    AddRing(solid, tier.points, [&](int i) {
      // With five points, 72 degrees apart, each strays by less than 16, so they keep their order.
      const float angle = start + 2 * kPi * (i + 0.22f * random()) / tier.points;
      Vec2 flat(std::sin(angle), std::cos(angle));
      // Leaves the axes alone and pushes the diagonals out, at 45 degrees by a factor of about
      // 1.19.
      flat /= glm::mix(1.0f, std::max(std::abs(flat.x), std::abs(flat.y)), kSquareness);
      flat *= tier.radius + 0.07f * random();
      return Vec3(flat.x, tier.y + tier.roughness * random(), flat.y);
    });
  }
  solid.faces = Hull(solid.points);

  const Bounds bounds = BoundsOf(solid.points);
  for (Vec3& point : solid.points) point = (point - bounds.Center()) / bounds.Size() * size;
  return solid;
}

Solid MakeTorus(float diameter, float thickness, float arc, int sides) {
  const bool closed = arc >= 360;
  Solid solid;
  std::vector<Loop> rings;
  // An open arc needs one more ring than it has segments: 90 degrees in 3 sides puts rings at 0,
  // 30, 60 and 90.
  for (int side = 0; side < (closed ? sides : sides + 1); ++side) {
    const float along = glm::radians(std::min(arc, 360.0f)) * side / sides;
    rings.push_back(AddRing(solid, kTubeSides, [&](int i) {
      const float around = 2 * kPi * i / kTubeSides;
      const float radius = (diameter + thickness * std::cos(around)) / 2;
      return Vec3(radius * std::cos(along), thickness / 2 * std::sin(around), radius * std::sin(along));
    }));
  }
  // Repeats the indices, not the points, so the seam can be smoothed like any other joint.
  if (closed) rings.push_back(rings.front());
  Skin(solid, rings, !closed);
  return solid;
}

Solid MakeLathe(std::span<const Vec2> profile, int sides) {
  Solid solid;
  std::vector<Loop> rings;
  for (Vec2 step : profile) {
    rings.push_back(AddRing(solid, step.x > 0 ? sides : 1, [&](int i) {
      const float angle = 2 * kPi * (i + 0.5f) / sides;  // half a side round, so that a flat faces +z
      return Vec3(step.x * std::sin(angle), step.y, step.x * std::cos(angle));
    }));
  }
  // A profile that returns to its start encloses a ring and has no ends to cap. Profiles should
  // otherwise run from the bottom up, as the winding follows their direction.
  Skin(solid, rings, profile.front() != profile.back());
  return solid;
}

Solid MakePrism(std::span<const Vec2> outline, float depth) {
  std::vector<Vec2> flat(outline.begin(), outline.end());
  if (SignedArea(flat) < 0) std::ranges::reverse(flat);
  const int count = static_cast<int>(flat.size());

  Solid solid;
  const auto ring = [&](float z) { return AddRing(solid, count, [&](int i) { return Vec3(flat[i], z); }); };
  // The back ring is laid first and takes indices 0 to count - 1, so adding `count` below gives
  // the matching front point. Skin's caps would be single faces, which must be convex.
  Skin(solid, {ring(-depth / 2), ring(depth / 2)}, false);
  for (const Loop& ear : Triangulate(flat)) {
    solid.faces.push_back({ear[2], ear[1], ear[0]});
    solid.faces.push_back({ear[0] + count, ear[1] + count, ear[2] + count});
  }
  return solid;
}

}  // namespace Engine
