/*
 * Decodes a text, breaks it into lines at ever smaller sizes until the block fits the area, then
 * walks the lines to place the letters. Breaking works in ems, so Arrange() scales the room
 * instead of the letters. The member vectors are refilled by each Arrange(), which replaces the
 * earlier letters.
 */
#include "host/ui_text.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Host {
namespace {

using namespace Engine;

constexpr float kLineHeight = 1.15f;  // ems
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The leading one bits tell a continuation byte (one) from ASCII (none) and lead bytes (more). C3
// A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
void DecodeUtf8(std::string_view text, std::u32string& codes) {
  codes.clear();
  for (const unsigned char byte : text) {
    const int marks = std::countl_one(byte);
    const char32_t bits = byte & (0x7f >> marks);
    if (marks == 1 && !codes.empty()) {
      codes.back() = codes.back() << 6 | bits;
    } else {
      codes.push_back(bits);
    }
  }
}

}  // namespace

void TextLayout::Arrange(const Text& text, const Area& area, Typeface& typeface) {
  DecodeUtf8(text.text, codes);
  const Vec2 size = area.Size();
  const Vec2 limit(size.x > 0 ? size.x : kUnlimited, size.y > 0 ? size.y : kUnlimited);
  for (share = 1;; share *= kShrinkStep) {
    const Vec2 room = limit / (text.fontSize * share);
    const Vec2 block = BreakLines(text.wrap ? room.x : kUnlimited, typeface);
    // Ends even if nothing fits: the last share tried is the first below 0.2, about 0.19.
    if ((block.x <= room.x && block.y <= room.y) || share < kSmallestShare) break;
  }

  const float em = text.fontSize * share;
  const float side = static_cast<float>(text.align) / 2;
  // The first baseline. Two lines with capitals of 0.7 em start 0.225 em above the centre.
  Vec2 pen(0, area.Center().y + em * ((lines.size() - 1) * kLineHeight - typeface.CapHeight()) / 2);
  placed.clear();
  for (const Line& line : lines) {
    pen.x = area.min.x + (size.x - line.width * em) * side;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (codes[i] > ' ') placed.push_back({codes[i], pen});
      pen.x += typeface.Advance(codes[i]) * em;
    }
    pen.y -= kLineHeight * em;
  }
}

Vec2 TextLayout::BreakLines(float wrapWidth, Typeface& typeface) {
  lines.clear();
  // With `<=` an empty text still has one line, which Arrange() and max() rely on. The + 1 skips
  // the space or newline.
  for (size_t begin = 0; begin <= codes.size(); begin = lines.back().end + 1) {
    Line line{begin, begin, 0}, upToLastSpace = line;
    for (; line.end < codes.size() && codes[line.end] != '\n'; ++line.end) {
      if (codes[line.end] == ' ') upToLastSpace = line;
      line.width += typeface.Advance(codes[line.end]);
      // A word without a space before it is not split. It stays too wide, so Arrange() shrinks the
      // text.
      if (line.width > wrapWidth && upToLastSpace.end > begin) {
        line = upToLastSpace;
        break;
      }
    }
    lines.push_back(line);
  }
  return {std::ranges::max(lines, {}, &Line::width).width, (lines.size() - 1) * kLineHeight + 1};
}

}  // namespace Host
