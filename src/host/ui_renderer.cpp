/*
 * Turns images and texts into triangles on the CPU and draws each list with one call. Begin()
 * comes first in a frame, as it sets the font and density that Draw() relies on. Draw() gathers
 * vertices through the two Add() methods, which fetch tiles from the atlas, and gathers them
 * afresh if the atlas overflows, since a reset makes their texture coordinates stale. SetBrush()
 * has to run before any vertex is added, because AddVertex() takes its transform, and most callers
 * their colour, from the brush.
 */
#include "host/ui_renderer.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/ui/canvas.h"

namespace Host {
namespace {

using namespace Engine;

constexpr char kVertexShader[] = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  uv = uvIn;
  color = colorIn;
})";

// Texel and colour are both premultiplied, so their product is too.
constexpr char kFragmentShader[] = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * color; })";

/// Texels a pixel, which keeps a picture crisp wherever it falls between pixels.
constexpr float kOversampling = 1.5f;
/// A picture that is too much for the empty atlas makes do with fewer, in steps.
constexpr float kOversamplingStep = 0.25f;
constexpr float kDenseScreen = 0.6f;  // pixels a design pixel, from which the atlas is the larger one
constexpr int kAtlasSide = 2048;
// The part of a sliced sprite's side that each border takes, which leaves a quarter in the middle
// to stretch.
constexpr float kSliceShare = 3.0f / 8;
constexpr float kWidestOutline = 0.18f;  // ems
constexpr int kLargestGlyph = 256;       // pixels an em

/// Where a ray from the centre leaves the unit square, at a share of a turn clockwise from the top.
Vec2 RimPoint(float share) {
  const float angle = share * glm::two_pi<float>();
  const Vec2 ray(std::sin(angle), std::cos(angle));
  return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

UiRenderer::UiRenderer() : program(kVertexShader, kFragmentShader) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void UiRenderer::Begin(const UiPicture& picture, glm::ivec2 windowSize) {
  usualFont = picture.usualFont;
  drawn = {};
  const float density = Canvas::ScaleFor(windowSize);
  // Tiles are made for one density, so a new one empties the atlas and restores the full
  // oversampling. A side of 0 means the first frame. The side is 2048 pixels below the dense limit
  // and 4096 from there on.
  if (std::exchange(screenDensity, density) != density || atlas.side() == 0) {
    oversampling = kOversampling;
    atlas.Reset(density < kDenseScreen ? kAtlasSide : 2 * kAtlasSide);
  }
}

void UiRenderer::Draw(std::span<const UiDraw> draws, const Mat4& toClip) {
  Gather(draws);
  // The first retry keeps the oversampling, as the atlas may only be full of tiles from earlier
  // draws. If this list alone is too much, it falls from 1.5 to 1.25 and so on; at 0.25 the loop
  // gives up and draws with what found room. What earlier calls drew is not affected, as OpenGL
  // keeps commands in order.
  while (atlas.HasOverflowed()) {
    atlas.Reset(atlas.side());
    Gather(draws);
    if (!atlas.HasOverflowed() || oversampling <= kOversamplingStep) break;
    oversampling -= kOversamplingStep;
  }
  if (vertices.empty()) return;

  program.Use();
  glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
  atlas.Bind();
  glBindVertexArray(layout);
  Gl::Upload(GL_ARRAY_BUFFER, buffer, vertices);
  glEnable(GL_BLEND);
  // The source is added as it stands because it is premultiplied.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Graphics do not write depth, so they cannot hide one another. Depth writes are back on and
  // blending is off afterwards.
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  ++drawn.calls;
  drawn.triangles += static_cast<int>(vertices.size() / 3);
}

void UiRenderer::Gather(std::span<const UiDraw> draws) {
  vertices.clear();
  for (const UiDraw& draw : draws) {
    std::visit([&](const auto* graphic) { Add(draw, *graphic); }, draw.graphic);
  }
}

void UiRenderer::Add(const UiDraw& draw, const Image& image) {
  Vec2 size = draw.area.Size();
  const float filled = image.fill == Image::Fill::None ? 1 : Clamp01(image.fillAmount);
  if (size.x <= 0 || size.y <= 0 || filled == 0) return;

  Area uv = atlas.Solid().uv;
  // At most half of either side, so that opposite borders cannot overlap: 20 becomes 15 in an
  // image 30 high.
  const float border = std::min({image.border, size.x / 2, size.y / 2});
  if (image.sprite) {
    const float aspect = atlas.AspectOf(*image.sprite);
    // Shortens whichever side is too long: an aspect of 1 in 200 by 100 gives 100 by 100.
    if (image.keepAspect) size = glm::min(size, Vec2(size.y * aspect, size.x / aspect));
    // A sliced sprite is sized by its border, so one of 12 asks for a width of 32. Any other has
    // to be sharp along the side that is stretched more.
    const float width = border > 0 ? border / kSliceShare : std::max(size.x, size.y * aspect);
    uv = atlas.OfSprite(*image.sprite, width * Resolution(draw)).uv;
  }

  const Area area = Area::Around(draw.area.Center(), size);
  // Where a fill from the left ends, or the right edge if the image is full.
  const float right = area.At(Vec2(filled)).x;
  const auto addCopy = [&](Color color, float opacity, Vec2 offset) {
    SetBrush(draw, color, opacity, offset);
    // One pixel, in the image's own units, is the width of the feather.
    if (image.fill == Image::Fill::Radial && filled < 1) return AddSector(area, uv, filled, 1 / draw.density);
    border > 0 ? AddSliced(area, uv, border, right) : AddQuad(area, uv, right);
  };
  // Later copies cover earlier ones, so the shadow and the outline go first. They fade with the
  // image's own alpha.
  if (image.shadowOffset != Vec2(0)) addCopy(image.shadowColor, image.color.a, image.shadowOffset);
  if (image.outlineDistance != Vec2(0)) {
    for (const Vec2 way : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      addCopy(image.outlineColor, image.color.a, image.outlineDistance * way);
    }
  }
  addCopy(image.color, 1, Vec2(0));
}

void UiRenderer::Add(const UiDraw& draw, const Text& text) {
  const Font& font = text.font ? *text.font : *usualFont;
  textLayout.Arrange(text, draw.area, atlas.TypefaceOf(font));
  const float resolution = Resolution(draw, textLayout.shrink());
  // Whole and limited, so the next line works back from the size really used: a font size of 400
  // capped at 256 pixels gives 1.56 units a pixel, and the letter keeps its size on screen.
  const int pixelsPerEm = std::clamp(static_cast<int>(text.fontSize * resolution), 2, kLargestGlyph);
  const float unitsPerPixel = text.fontSize * textLayout.shrink() / pixelsPerEm;

  const auto addLetters = [&](Color color, float opacity, float outline) {
    SetBrush(draw, color, opacity);
    for (const auto& [code, pen] : textLayout.letters()) {
      const UiAtlas::Tile tile = atlas.OfGlyph(font, code, pixelsPerEm, outline);
      const Area area{pen + tile.pixels.min * unitsPerPixel, pen + tile.pixels.max * unitsPerPixel};
      AddQuad(area, tile.uv, area.max.x);
    }
  };
  // Every outline is laid down before any letter, or it would cover the letter before it.
  if (text.outlineWidth > 0) {
    // A width of 1 or more is the widest outline: 0.5 at 60 pixels an em gives 5.4 pixels.
    const float outline = std::min(text.outlineWidth, 1.0f) * kWidestOutline * pixelsPerEm;
    addLetters(text.outlineColor, text.color.a, outline);
  }
  addLetters(text.color, 1, 0);
}

// Nine quads: the corners keep their size, the edges stretch one way and the middle both.
// AddQuad() cuts each off at `right`.
void UiRenderer::AddSliced(const Area& area, const Area& uv, float border, float right) {
  const Vec2 points[] = {area.min, area.min + border, area.max - border, area.max};
  const float shares[] = {0, kSliceShare, 1 - kSliceShare, 1};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddQuad({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
              {uv.At({shares[x], shares[y]}), uv.At({shares[x + 1], shares[y + 1]})}, right);
    }
  }
}

void UiRenderer::AddSector(const Area& area, const Area& uv, float share, float feather) {
  const Vec2 centre(0.5f);
  const auto add = [&](Vec2 point) { AddVertex(area.At(point), uv.At(point), brush.color); };
  // Steps of an eighth put a vertex on every corner of the square that is passed, so that no
  // triangle cuts one off. A share of 0.3 makes three triangles, the last from 0.25 to 0.3.
  for (float from = 0; from < share; from += 1.0f / 8) {
    for (const Vec2 point : {centre, RimPoint(from), RimPoint(std::min(from + 1.0f / 8, share))}) add(point);
  }
  // The two cuts fade out over `feather`, in place of the smooth edge that the sprite has elsewhere.
  for (const auto& [cut, side] : {std::pair(0.0f, -1.0f), std::pair(share, 1.0f)}) {
    // Taken in the area's own units, since the area need not be square.
    const Vec2 rim = RimPoint(cut), ray = glm::normalize(area.At(rim) - area.Center());
    // A quarter turn clockwise from the ray, which `side` flips for the first cut, so that both
    // fades lie outside the sector.
    const auto addClear = [&, outwards = Vec2(ray.y, -ray.x) * side * feather](Vec2 point) {
      AddVertex(area.At(point) + outwards, uv.At(point), glm::u8vec4(0));
    };
    add(centre), add(rim), addClear(rim);
    add(centre), addClear(rim), addClear(centre);
  }
}

void UiRenderer::AddQuad(Area area, Area uv, float right) {
  if (right <= area.min.x) return;
  if (right < area.max.x) {
    // The texture is cut in the same proportion: a quad from 0 to 40 that ends at 10 shows the
    // first quarter.
    uv.max.x = glm::mix(uv.min.x, uv.max.x, (right - area.min.x) / area.Size().x);
    area.max.x = right;
  }
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // mix() returns the ends exactly, so that slices meet without a crack.
    AddVertex(glm::mix(area.min, area.max, corner), uv.At(corner), brush.color);
  }
}

void UiRenderer::AddVertex(Vec2 point, Vec2 uv, glm::u8vec4 color) {
  // Transformed here, so graphics with different transforms can share one draw call.
  vertices.push_back({brush.transform * Vec4(point, 0, 1), uv, color});
}

void UiRenderer::SetBrush(const UiDraw& draw, Color color, float opacity, Vec2 offset) {
  brush.transform = draw.transform;
  // Only the translation changes, and the offset goes through the transform, so a shadow turns and
  // scales with its image.
  brush.transform[3] = draw.transform * Vec4(offset, 0, 1);
  const Vec3 rgb = glm::clamp(Vec3(color.r, color.g, color.b) * draw.brightness, 0.0f, 1.0f);
  // Premultiplied and rounded: white at an alpha of 0.5 is 128 in all four channels.
  brush.color = Vec4(rgb, 1) * Clamp01(color.a * opacity) * 255.0f + 0.5f;
}

float UiRenderer::Resolution(const UiDraw& draw, float scale) const {
  // In half octaves about the screen's own density, so that what grows or comes nearer is rasterised a few
  // times and not at every frame.
  const float steps = std::round(2 * std::log2(draw.density * scale / screenDensity));
  // A density 1.1 times the screen's rounds to no step, 1.3 times to one, which is a factor of
  // 1.41, and twice to two, a factor of 2.
  return screenDensity * std::exp2(steps / 2) * oversampling;
}

}  // namespace Host
