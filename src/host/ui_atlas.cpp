/*
 * Packs bitmaps into a square texture on shelves, which fill from left to right and stack from the
 * top down. OfSprite() and OfGlyph() look a tile up by its source and size, and rasterise and
 * place it when it is new. Nothing is evicted: a tile that finds no room is remembered as blank
 * until Reset(). Aspects and typefaces survive a Reset(), as they do not depend on the atlas.
 * Sprites and fonts are known by address, so they must stay where they are.
 */
#include "host/ui_atlas.h"

#include <algorithm>

namespace Host {
namespace {

using namespace Engine;

constexpr int kShelfStep = 8;  // pixels; tiles of nearly one height share a shelf
/// Of the atlas's side, so that four fit on a shelf. What is larger is soft anyway: rays, a banner.
constexpr float kLargestSprite = 0.245f;

}  // namespace

void UiAtlas::Reset(int side) {
  // The same side keeps the texture's storage, and new tiles overwrite the old pixels.
  if (std::exchange(textureSide, side) != side) {
    Gl::BindSmooth(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  overflowed = false;
  shelves.clear();
  sprites.clear();
  glyphs.clear();

  // The tile's area is the single point at the middle of the white, so filtering reads nothing
  // else.
  Bitmap white({3, 3});
  std::ranges::fill(white.pixels, glm::u8vec4(255));
  solid.uv = Area::Around(Place(white).uv.Center(), Vec2(0));
}

UiAtlas::Tile UiAtlas::OfSprite(const Sprite& sprite, float width) {
  // Limits a sprite's area whatever its shape: at a side of 2048 an aspect of 1 may be 501 wide,
  // and an aspect of 4 about 1003 by 251.
  const float widest = kLargestSprite * textureSide * std::sqrt(AspectOf(sprite));
  const int pixels = static_cast<int>(std::clamp(std::round(width), 1.0f, widest));
  const auto [entry, isNew] = sprites.try_emplace({&sprite, pixels});
  if (isNew) entry->second = Place(RasteriseSvg(sprite.file, pixels));
  return entry->second;
}

UiAtlas::Tile UiAtlas::OfGlyph(const Font& font, char32_t letter, int pixelsPerEm, float outline) {
  const auto [entry, isNew] = glyphs.try_emplace({&font, letter, pixelsPerEm, outline});
  if (isNew) entry->second = Place(TypefaceOf(font).Rasterise(letter, pixelsPerEm, outline));
  return entry->second;
}

float UiAtlas::AspectOf(const Sprite& sprite) {
  if (const auto known = aspects.find(&sprite); known != aspects.end()) return known->second;
  const Vec2 size = RasteriseSvg(sprite.file, 0).size;
  return aspects[&sprite] = size.x / size.y;
}

Typeface& UiAtlas::TypefaceOf(const Font& font) {
  return typefaces.try_emplace(&font, font.file).first->second;
}

UiAtlas::Tile UiAtlas::Place(const Bitmap& bitmap) {
  const Bitmap padded = bitmap.Padded(1);  // so that filtering never reaches a neighbour
  // Rounded up to whole steps, so 17 takes a shelf of 24.
  const int height = (padded.size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  // A shelf may be up to half as high again as the tile needs: 24 also goes on one of 32, but not
  // of 40.
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& other) {
    return other.height >= height && other.height <= height * 3 / 2 &&
           other.used + padded.size.x <= textureSide;
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > textureSide || padded.size.x > textureSide) {
      overflowed = true;
      return {};
    }
    shelf = shelves.insert(shelf, {y, height, 0});
  }
  const glm::ivec2 corner(shelf->used, shelf->y);
  shelf->used += padded.size.x;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, padded.size.x, padded.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, padded.pixels.data());

  // The tile leaves its margin out. Rows run down while areas run up, so `uv.min` is the bottom
  // left corner. A glyph of 10 by 12 with its origin at (0, 9) spans (0, -3) to (10, 9) about the
  // pen.
  const Vec2 size = bitmap.size, origin = bitmap.origin, topLeft = corner + 1;
  const float texel = 1.0f / textureSide;
  return {.uv = {(topLeft + Vec2(0, size.y)) * texel, (topLeft + Vec2(size.x, 0)) * texel},
          .pixels = {{-origin.x, origin.y - size.y}, {size.x - origin.x, origin.y}}};
}

}  // namespace Host
