#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/ui/area.h"
#include "engine/ui/graphic.h"
#include "host/gl.h"
#include "host/ui_raster.h"

namespace Host {

/// The one texture that all UI is drawn from. A sprite or a glyph is rasterised into it when it is first
/// needed at some size.
class UiAtlas {
 public:
  struct Tile {
    Engine::Area uv;
    Engine::Area pixels;  // about a glyph's pen
  };

  /// Empties it, and makes it `side` pixels square.
  void Reset(int side);
  int side() const { return textureSide; }
  /// Whether some tile since the last Reset() found no room, and came back blank.
  bool HasOverflowed() const { return overflowed; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

  /// Opaque white.
  Tile Solid() const { return solid; }
  /// At `width` pixels, or as near as the atlas allows.
  Tile OfSprite(const Engine::Sprite& sprite, float width);
  Tile OfGlyph(const Engine::Font& font, char32_t letter, int pixelsPerEm, float outline);

  /// Width over height.
  float AspectOf(const Engine::Sprite& sprite);
  Typeface& TypefaceOf(const Engine::Font& font);

 private:
  struct Shelf {
    int y, height, used;
  };

  Tile Place(const Bitmap& bitmap);

  Gl::Texture texture;
  int textureSide = 0;
  bool overflowed = false;
  std::vector<Shelf> shelves;
  Tile solid;
  std::map<std::pair<const Engine::Sprite*, int>, Tile> sprites;
  std::map<std::tuple<const Engine::Font*, char32_t, int, float>, Tile> glyphs;
  std::map<const Engine::Sprite*, float> aspects;
  std::map<const Engine::Font*, Typeface> typefaces;
};

}  // namespace Host
