#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/picture.h"
#include "host/gl.h"
#include "host/mesh_batch.h"

namespace Host {

/// Draws a Picture: the sun's shadow map, the opaque meshes, the translucent ones from back to front, and
/// last a filter that smooths the edges.
class WorldRenderer {
 public:
  WorldRenderer();

  /// Fills the window's framebuffer, `size` pixels large, and leaves it bound with depth test and blending
  /// off. `drawDecals` runs after the opaque meshes, to draw against their depth.
  DrawCounts Draw(const Engine::Picture& picture, glm::ivec2 size, const std::function<void()>& drawDecals);

 private:
  struct Visible {
    const Engine::MeshDraw* draw;
    Engine::Bounds bounds;  // in the world
  };

  void Resize(glm::ivec2 size);
  void Cull(const Engine::Picture& picture, const Engine::Mat4& worldToClip, const Engine::Mat4& worldToSun);
  void DrawShadows(const Engine::Mat4& worldToSun, Engine::Vec3 sunDirection);
  void DrawOpaque(Engine::Vec4 eye);
  void DrawTranslucent(Engine::Vec4 eye, Engine::Vec3 forward);
  void BeginLit(const Engine::Picture& picture, const Engine::Mat4& worldToClip,
                const Engine::Mat4& worldToSun);
  void Smooth();

  Gl::Program shadowProgram, litProgram, smoothProgram;
  Gl::Texture shadowMap, image;
  Gl::Renderbuffer imageDepth;
  Gl::Framebuffer shadowTarget, imageTarget;
  Gl::VertexArray noVertices;
  glm::ivec2 imageSize{0};
  MeshBatch batch;
  std::vector<const Engine::MeshDraw*> casters;
  std::vector<Visible> visible;
};

}  // namespace Host
