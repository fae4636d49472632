#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_picture.h"
#include "host/mesh_batch.h"
#include "host/ui_atlas.h"
#include "host/ui_text.h"

namespace Host {

/// Draws the lists of a UiPicture, each in one call.
class UiRenderer {
 public:
  UiRenderer();

  /// Before the frame's lists.
  void Begin(const Engine::UiPicture& picture, glm::ivec2 windowSize);
  /// Into the bound framebuffer, with the depth test as it is, and without writing depth.
  void Draw(std::span<const Engine::UiDraw> draws, const Engine::Mat4& toClip);
  /// What was drawn since Begin().
  DrawCounts counts() const { return drawn; }

 private:
  struct Vertex {
    Engine::Vec3 position;
    Engine::Vec2 uv;
    glm::u8vec4 color;
  };

  void Gather(std::span<const Engine::UiDraw> draws);
  void Add(const Engine::UiDraw& draw, const Engine::Image& image);
  void Add(const Engine::UiDraw& draw, const Engine::Text& text);
  void AddSliced(const Engine::Area& area, const Engine::Area& uv, float border, float right);
  void AddSector(const Engine::Area& area, const Engine::Area& uv, float share, float feather);
  /// Cut off at x = `right`.
  void AddQuad(Engine::Area area, Engine::Area uv, float right);
  void AddVertex(Engine::Vec2 point, Engine::Vec2 uv, glm::u8vec4 color);
  void SetBrush(const Engine::UiDraw& draw, Engine::Color color, float opacity, Engine::Vec2 offset = {});
  /// The texels to rasterise for one unit of the draw's area.
  float Resolution(const Engine::UiDraw& draw, float scale = 1) const;

  Gl::Program program;
  Gl::VertexArray layout;
  Gl::Buffer buffer;
  UiAtlas atlas;
  TextLayout textLayout;
  std::vector<Vertex> vertices;

  const Engine::Font* usualFont = nullptr;
  float screenDensity = 1;
  float oversampling = 1;
  DrawCounts drawn;
  struct {
    Engine::Mat4 transform{1};
    glm::u8vec4 color{0};
  } brush;
};

}  // namespace Host
