/*
 * Gathers culled mesh faces into one triangle list on the CPU and sends it to OpenGL in a single
 * indexed draw. Add() fills `vertices`, AddSilhouette() fills `points`, and Draw() picks the
 * layout by whether `vertices` is empty, then clears all three lists but keeps their memory. On a
 * software rasteriser either of the two may itself call Draw(), so the program and its uniforms
 * have to be set before the first mesh is added.
 */
#include "host/mesh_batch.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/matrix_inverse.hpp>
#include <utility>

namespace Host {
namespace {

using namespace Engine;

constexpr size_t kSoftwareChunk = 4000;  // triangles

void AppendPoints(std::vector<Vec3>& points, const MeshDraw& draw) {
  const glm::mat4x3 transform(draw.transform);
  for (Vec3 point : draw.mesh->points) points.push_back(transform * Vec4(point, 1));
}

}  // namespace

MeshBatch::MeshBatch() : inSoftware(Gl::IsSoftware()) {
  // Both layouts read this one buffer, which has to be bound before their attributes are set.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindVertexArray(silhouetteLayout);
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
  glBindVertexArray(litLayout);
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(LitVertex), offsetof(LitVertex, position));
  Gl::Attribute(1, 3, GL_FLOAT, sizeof(LitVertex), offsetof(LitVertex, normal));
  Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(LitVertex), offsetof(LitVertex, color));
  Gl::Attribute(3, 1, GL_FLOAT, sizeof(LitVertex), offsetof(LitVertex, glow));
}

void MeshBatch::Add(const MeshDraw& draw, std::span<const Face> faces, Vec4 eye) {
  if (faces.empty()) return;
  KeepRasteriserBusy();
  // Faces are culled in mesh space, which takes one inverse a mesh instead of a transformed plane
  // a face.
  const Mat4 toMesh = glm::affineInverse(draw.transform);
  // The inverse transpose keeps normals upright on their faces under uneven scaling, though not
  // their length.
  const glm::mat3 normalToWorld = glm::transpose(glm::mat3(toMesh));
  const Vec4 eyeInMesh = toMesh * eye;
  const Vec4 tint(draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
  const bool hasTint = draw.tint != Color{};
  // Only a scratch list here: the lit vertices copy their positions out of it.
  points.clear();
  AppendPoints(points, draw);

  for (const Face& face : faces) {
    if (glm::dot(face.plane, eyeInMesh) <= 0) continue;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : std::span(draw.mesh->vertices).subspan(face.firstVertex, face.vertexCount)) {
      glm::u8vec4 color = vertex.color;
      // The half rounds, since the conversion to bytes cuts off: 101 at a tint of 0.5 is 50.5, and
      // becomes 51.
      if (hasTint && face.tinted) color = glm::clamp(Vec4(color) * tint + 0.5f, 0.0f, 255.0f);
      vertices.push_back({points[vertex.point], normalToWorld * vertex.normal, color, face.glow / 255.0f});
    }
    // A fan from the first corner, so four corners give (0, 1, 2) and (0, 2, 3).
    for (std::uint32_t i = 2; i < face.vertexCount; ++i) {
      triangles.emplace_back(first, first + i - 1, first + i);
    }
  }
}

void MeshBatch::AddSilhouette(const MeshDraw& draw, Vec4 eye) {
  KeepRasteriserBusy();
  const Vec4 eyeInMesh = glm::affineInverse(draw.transform) * eye;
  // Read after KeepRasteriserBusy(), which may have emptied the list.
  const auto first = static_cast<std::uint32_t>(points.size());
  AppendPoints(points, draw);

  for (const Face& face : draw.mesh->opaque) {
    if (glm::dot(face.plane, eyeInMesh) <= 0) continue;
    const Vertex* corners = &draw.mesh->vertices[face.firstVertex];
    for (int i = 2; i < face.vertexCount; ++i) {
      triangles.push_back(first + glm::uvec3(corners[0].point, corners[i - 1].point, corners[i].point));
    }
  }
}

void MeshBatch::Draw() {
  if (!triangles.empty()) {
    if (vertices.empty()) {
      glBindVertexArray(silhouetteLayout);
      Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, points);
    } else {
      glBindVertexArray(litLayout);
      Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    }
    // The index buffer's binding belongs to the vertex array, so a layout must be bound by now.
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, triangles);
    const auto count = static_cast<int>(triangles.size());
    glDrawElements(GL_TRIANGLES, count * 3, GL_UNSIGNED_INT, nullptr);
    ++counts.calls;
    counts.triangles += count;
  }
  points.clear();
  vertices.clear();
  triangles.clear();
}

// A software rasteriser sets triangles up on this thread and fills them on the others, but only once flushed.
void MeshBatch::KeepRasteriserBusy() {
  // Tested before a mesh goes in, so a mesh is not split and a batch can exceed the chunk.
  if (!inSoftware || triangles.size() < kSoftwareChunk) return;
  Draw();
  glFlush();
}

DrawCounts MeshBatch::TakeCounts() { return std::exchange(counts, {}); }

}  // namespace Host
