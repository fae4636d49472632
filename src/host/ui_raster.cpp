/*
 * Draws SVG files and single letters through SDL's libraries into premultiplied RGBA bitmaps. Both
 * pass through ToBitmap(), which owns the surface from then on and throws if there is none. An
 * outlined letter is grown afterwards by Grown(). A Typeface has one font whose size is switched
 * back and forth, so Advance() and Rasterise() each set it before they measure.
 */
#include "host/ui_raster.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Host {
namespace {

constexpr int kMeasuringSize = 1024;  // pixels an em; the library rounds measures to whole pixels
constexpr float kOutlineDrop = 0.6f;  // of the outline's width

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes the surface over.
Bitmap ToBitmap(SDL_Surface* made, std::string_view what) {
  const Surface source(made, SDL_FreeSurface);
  if (!source) throw std::runtime_error(fmt::format("cannot draw {} ({})", what, SDL_GetError()));
  Bitmap bitmap({source->w, source->h});
  SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4);
  for (glm::u8vec4& pixel : bitmap.pixels) {
    // Widened first, as the product overflows a byte: 200 at an alpha of 128 becomes 100.
    pixel = glm::u8vec4(glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a);
  }
  return bitmap;
}

/// Stamps a soft-edged capsule on each pixel of the shape's rim.
Bitmap Grown(const Bitmap& shape, float radius) {
  const float drop = radius * kOutlineDrop;
  // Room for the stamp and its soft edge: a radius of 5 drops by 3 and reaches 10. Padding by as
  // much lets the stamps do without bounds checks.
  const int reach = static_cast<int>(radius + drop) + 2;
  Bitmap source = shape.Padded(reach), grown = source;
  for (int y = reach; y < source.size.y - reach; ++y) {
    for (int x = reach; x < source.size.x - reach; ++x) {
      const float cover = source.At(x, y).a / 255.0f;
      // The AND is 255 only if all four neighbours are opaque. Such a pixel lies inside, where the
      // copy already covers it.
      const int around =
          source.At(x - 1, y).a & source.At(x + 1, y).a & source.At(x, y - 1).a & source.At(x, y + 1).a;
      if (cover == 0 || around == 255) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          // Measured from a line that runs down from the pixel for `drop`: with a drop of 3, a
          // `dy` of 7 is 4 away.
          const float distance = glm::length(glm::vec2(dx, dy - std::clamp<float>(dy, 0, drop)));
          glm::u8vec4& pixel = grown.At(x + dx, y + dy);
          // The maximum lets stamps overlap without wearing each other away. Adding `cover` moves
          // the edge by the part of the pixel that is filled, which keeps it smooth.
          pixel = glm::max(pixel, glm::u8vec4(255 * std::clamp(radius + cover - distance, 0.0f, 1.0f)));
        }
      }
    }
  }
  return grown;
}

}  // namespace

Bitmap Bitmap::Padded(int margin) const {
  Bitmap padded(size + 2 * margin);
  // The pen moves with the pixels, so a padded glyph still stands on its baseline.
  padded.origin = origin + margin;
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(pixels.data() + y * size.x, size.x, &padded.At(margin, margin + y));
  }
  return padded;
}

Bitmap RasteriseSvg(const std::filesystem::path& file, int width) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  // A height of 0 follows from the width. Without a stream the surface is null, and ToBitmap()
  // throws.
  SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, 0) : nullptr;
  if (stream) SDL_RWclose(stream);
  return ToBitmap(surface, file.native());
}

Typeface::Typeface(const std::string& file)
    : font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont) {
  if (!font) throw std::runtime_error(fmt::format("cannot open the font {} ({})", file, SDL_GetError()));
  // Hinting would bend the shapes differently at each size.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  int top = 0;
  TTF_GlyphMetrics32(font.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  // An H that is 717 pixels tall gives 0.7 ems.
  capHeight = static_cast<float>(top) / kMeasuringSize;
}

float Typeface::Advance(char32_t letter) {
  const auto [entry, isNew] = advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    // Rasterise() may have left the font at another size.
    TTF_SetFontSize(font.get(), kMeasuringSize);
    TTF_GlyphMetrics32(font.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap Typeface::Rasterise(char32_t letter, int pixelsPerEm, float outline) {
  TTF_SetFontSize(font.get(), pixelsPerEm);
  int left = 0;
  TTF_GlyphMetrics32(font.get(), letter, &left, nullptr, nullptr, nullptr, nullptr);
  Bitmap glyph = ToBitmap(TTF_RenderGlyph32_Blended(font.get(), letter, {255, 255, 255, 255}), "a letter");
  // A letter that starts left of the pen has a negative `left`, and its bitmap starts there too:
  // at -3 the pen stands 3 pixels in. The baseline lies one ascent below the top.
  glyph.origin = {std::max(-left, 0), TTF_FontAscent(font.get())};
  return outline > 0 ? Grown(glyph, outline) : glyph;
}

}  // namespace Host
