#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Turns sprites and glyphs into pixels. Every failure throws.
namespace Host {

/// Premultiplied pixels, in rows from the top down.
struct Bitmap {
  explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

  glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
  /// A copy with a clear margin all round.
  Bitmap Padded(int margin) const;

  glm::ivec2 size;
  std::vector<glm::u8vec4> pixels;
  /// For a glyph: where the pen stands on the baseline, from the top left.
  glm::ivec2 origin{0};
};

/// A `width` of 0 gives the picture's own size.
Bitmap RasteriseSvg(const std::filesystem::path& file, int width);

/// One TrueType file. Its measures are in ems, so that text is laid out the same at every density.
class Typeface {
 public:
  explicit Typeface(const std::string& file);

  float Advance(char32_t letter);
  float CapHeight() const { return capHeight; }
  /// In white. An `outline` above 0 gives the shape grown by so many pixels, and a little more below.
  Bitmap Rasterise(char32_t letter, int pixelsPerEm, float outline);

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  Library library;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
  float capHeight = 0;
  std::map<char32_t, float> advances;
};

}  // namespace Host
