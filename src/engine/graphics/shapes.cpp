/*
 * Flattens a tree of shapes into one mesh, depth first. At each shape the inherited finish is
 * completed, the solid is jittered if asked, and every mirrored or repeated copy is moved into the
 * mesh's space and appended, followed by the shape's members under the same transform. Finish and
 * transform pass down by value, so siblings cannot affect each other. The mesh only grows, and
 * faces and vertices refer to it by index, so each start index is read before its data is
 * appended.
 */
#include "engine/graphics/shapes.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kCreaseCosine = 0.2f;  // faces that meet at a sharper angle keep their edge when smoothed

/// A shape's appearance, once its groups have filled in what it leaves unset.
struct Finish {
  Color color;
  std::optional<Color> top;
  float glow = 0;
  bool tinted = false;
  bool smooth = false;
  float jitter = 0;

  // A colour without a top also drops the inherited top: a red member of a group with a white top
  // is red all over.
  Finish With(const Shape& shape) const {
    return {shape.color.value_or(color),   shape.top || shape.color ? shape.top : top,
            shape.glow.value_or(glow),     shape.tinted.value_or(tinted),
            shape.smooth.value_or(smooth), shape.jitter.value_or(jitter)};
  }
};

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }
std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

/// Moved corners bend the faces, so these are cut into triangles.
Solid Jittered(const Solid& solid, float amount, int seed) {
  Solid result{solid.points, {}};
  int draws = 0;
  for (Vec3& point : result.points) {
    // Points move, not the corners of faces, so neighbouring faces stay joined. Inverting the seed
    // keeps these draws apart from those that shaped a rock with the same seed.
    for (int axis = 0; axis < 3; ++axis) point[axis] += amount * Scatter(~seed, draws++);
  }
  for (const std::vector<int>& face : solid.faces) {
    for (size_t i = 2; i < face.size(); ++i) result.faces.push_back({face[0], face[i - 1], face[i]});
  }
  return result;
}

Solid Transformed(Solid solid, const Mat4& transform) {
  for (Vec3& point : solid.points) point = transform * Vec4(point, 1);
  // A mirroring transform turns the winding round, and the normals computed from it would point
  // inwards.
  if (glm::determinant(transform) < 0) {
    for (std::vector<int>& face : solid.faces) std::ranges::reverse(face);
  }
  return solid;
}

/// Zero for a face without area.
Vec3 FaceNormal(const Solid& solid, const std::vector<int>& face) {
  const Vec3 first = solid.points[face[0]];
  Vec3 sum = kZero;
  for (size_t i = 2; i < face.size(); ++i) {
    // Each cross product is as long as twice its triangle's area, so large triangles weigh more
    // and repeated corners add nothing.
    sum += glm::cross(solid.points[face[i - 1]] - first, solid.points[face[i]] - first);
  }
  return LengthSquared(sum) > 1e-16f ? glm::normalize(sum) : kZero;
}

void AddSolid(Mesh& mesh, const Solid& solid, const Shape& shape, const Finish& finish) {
  std::vector<Vec3> normals;
  // Filled before any vertex is written, as smoothing needs all the faces around a point. Only
  // faces that share an index blend, not those whose points merely coincide.
  std::vector<std::vector<Vec3>> normalsAtPoint(solid.points.size());
  for (const std::vector<int>& face : solid.faces) {
    normals.push_back(FaceNormal(solid, face));
    if (!finish.smooth) continue;
    for (int point : face) normalsAtPoint[point].push_back(normals.back());
  }
  const auto normalAt = [&](int point, Vec3 own) {
    Vec3 sum = kZero;
    // The limit is about 78 degrees: a box's faces, with a dot product of 0, stay sharp. A face's
    // own normal passes with 1, so the sum cannot vanish.
    for (Vec3 other : normalsAtPoint[point]) sum += glm::dot(own, other) > kCreaseCosine ? other : kZero;
    return finish.smooth ? Normalized(sum) : own;
  };

  const auto [lowest, highest] = std::ranges::minmax(solid.points, {}, [](Vec3 point) { return point.y; });
  const Vec4 low = Channels(finish.color), high = Channels(finish.top.value_or(finish.color));
  std::vector<Face>& faces = std::min(low.a, high.a) < 1 ? mesh.translucent : mesh.opaque;
  const auto firstPoint = static_cast<std::uint32_t>(mesh.points.size());
  mesh.points.insert(mesh.points.end(), solid.points.begin(), solid.points.end());

  for (size_t f = 0; f < solid.faces.size(); ++f) {
    if (normals[f] == kZero) continue;
    const std::vector<int>& corners = solid.faces[f];
    // The plane's fourth part makes its dot product with (point, 1) zero on the face and positive
    // outside it.
    faces.push_back({Vec4(normals[f], -glm::dot(normals[f], solid.points[corners[0]])),
                     static_cast<std::uint32_t>(mesh.vertices.size()),
                     static_cast<std::uint16_t>(corners.size()), Byte(finish.glow), finish.tinted});

    // Smooth shapes get no mottle, since a brightness for each face would reveal the facets.
    const float shade = finish.smooth ? 1 : 1 + shape.mottle * Scatter(shape.seed + 1, static_cast<int>(f));
    for (int point : corners) {
      // Measured after the transform, so the top colour is uppermost however the shape is turned.
      // A level solid gets 0, the low colour, instead of a division by zero.
      const float height = (solid.points[point].y - lowest.y) / std::max(highest.y - lowest.y, 1e-6f);
      const Vec4 color = glm::mix(low, high, height) * Vec4(Vec3(shade), 1);
      mesh.vertices.push_back({normalAt(point, normals[f]),
                               {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                               firstPoint + point});
    }
  }
}

void AddShape(Mesh& mesh, const Shape& shape, const Mat4& parent, const Finish& inherited) {
  const Finish finish = inherited.With(shape);
  const Solid solid = finish.jitter > 0 ? Jittered(shape.solid, finish.jitter, shape.seed) : shape.solid;
  const Mat4 own = Compose(shape.at, Euler(shape.turn), shape.scale);
  for (int side = 0; side < (shape.mirror ? 2 : 1); ++side) {
    const Mat4 flip = Compose(kZero, kNoRotation, {side == 0 ? 1 : -1, 1, 1});
    for (int copy = 0; copy < shape.repeat.count; ++copy) {
      const auto times = static_cast<float>(copy);
      const Mat4 repeat = Compose(shape.repeat.step * times, Euler(shape.repeat.turn * times), kOne);
      // Applied from right to left. A shape at x = 1 with a step of 2 along x, a count of 2 and a
      // mirror lands at 1, 3, -1 and -3 within its parent.
      const Mat4 transform = parent * flip * repeat * own;
      if (!solid.faces.empty()) AddSolid(mesh, Transformed(solid, transform), shape, finish);
      for (const Shape& member : shape.members) AddShape(mesh, member, transform, finish);
    }
  }
}

}  // namespace

Mesh BuildMesh(std::span<const Shape> shapes) {
  Mesh mesh;
  for (const Shape& shape : shapes) AddShape(mesh, shape, Mat4(1), {});
  if (!mesh.points.empty()) mesh.bounds = BoundsOf(mesh.points);
  return mesh;
}

}  // namespace Engine
