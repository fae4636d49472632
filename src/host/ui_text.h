#pragma once

#include <string>
#include <vector>

#include "engine/ui/area.h"
#include "engine/ui/graphic.h"
#include "host/ui_raster.h"

namespace Host {

/// Breaks a Text into lines, shrinks it until it fits, and says where each letter goes.
class TextLayout {
 public:
  struct Letter {
    char32_t code;
    Engine::Vec2 pen;
  };

  /// An `area` without width or without height sets no limit that way.
  void Arrange(const Engine::Text& text, const Engine::Area& area, Typeface& typeface);

  /// Without the spaces.
  const std::vector<Letter>& letters() const { return placed; }
  /// Of the text's font size.
  float shrink() const { return share; }

 private:
  struct Line {
    size_t begin, end;
    float width;  // ems
  };

  /// Returns the size of the block. Both are in ems.
  Engine::Vec2 BreakLines(float wrapWidth, Typeface& typeface);

  std::u32string codes;
  std::vector<Line> lines;
  std::vector<Letter> placed;
  float share = 1;
};

}  // namespace Host
