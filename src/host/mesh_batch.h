#pragma once

#include <span>
#include <vector>

#include "engine/graphics/picture.h"
#include "host/gl.h"

namespace Host {

struct DrawCounts {
  int calls = 0;
  int triangles = 0;
};

/// Gathers the faces of many meshes, in world space, and draws them together. Nearly every part of every
/// model is a mesh of its own and has few faces, so this beats instancing, and nothing has to be kept on the
/// GPU. Only faces that are turned to the eye are taken.
///
/// An `eye` is a point (w = 1) or the direction towards an endlessly far one (w = 0).
class MeshBatch {
 public:
  MeshBatch();

  /// Vertex attributes: 0 position, 1 normal (of any length), 2 colour, 3 glow.
  void Add(const Engine::MeshDraw& draw, std::span<const Engine::Face> faces, Engine::Vec4 eye);
  /// The opaque faces with positions alone, which they can share. Not to be mixed with Add() in one Draw().
  void AddSilhouette(const Engine::MeshDraw& draw, Engine::Vec4 eye);
  /// Draws what was added, with the program in use, and starts afresh.
  void Draw();

  /// What was drawn since the last call.
  DrawCounts TakeCounts();

 private:
  struct LitVertex {
    Engine::Vec3 position;
    Engine::Vec3 normal;
    glm::u8vec4 color;
    float glow;
  };

  void KeepRasteriserBusy();

  bool inSoftware;
  Gl::VertexArray litLayout, silhouetteLayout;
  Gl::Buffer vertexBuffer, indexBuffer;
  std::vector<Engine::Vec3> points;
  std::vector<LitVertex> vertices;
  std::vector<glm::uvec3> triangles;
  DrawCounts counts;
};

}  // namespace Host
