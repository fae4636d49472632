/*
 * Lays out short texts in areas of different sizes and compares the resulting lines with the
 * expected ones. Each case also says whether the text has to shrink, and each letter must stay
 * inside the area.
 */
#include "host/ui_text.h"

#include "support/engine_test.h"

namespace {

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, BreaksWrapsAndShrinksIntoItsArea) {
  Host::Typeface typeface(content.Load<Font>("Fonts/Roboto/Roboto-Regular SDF").file);
  const struct {
    const char* text;
    bool wrap;
    Vec2 size;
    std::u32string lines;
    bool shrinks;
  } cases[] = {{"", true, {100, 100}, U"", false},
               {"3 × 4\nMax", false, {400, 200}, U"3×4|Max", false},
               {"one two three", true, {200, 200}, U"onetwo|three", false},
               {"one two three", false, {200, 200}, U"onetwothree", true},
               {"one two three", true, {200, 50}, U"onetwothree", true},
               {"unbreakable", true, {100, 200}, U"unbreakable", true}};
  Host::TextLayout layout;
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.text);
    Text text;
    text.text = expected.text;
    text.wrap = expected.wrap;
    // An area away from the origin shows that pen positions include its offset.
    const Area area = Area::Around({30, -70}, expected.size);
    layout.Arrange(text, area, typeface);

    std::u32string lines;
    float baseline = 0;
    for (const auto& [code, pen] : layout.letters()) {
      // A changed baseline marks a new line. The exchange comes first so that the first letter
      // also records its baseline, though it adds no bar. Spaces yield no letters, hence "onetwo".
      if (std::exchange(baseline, pen.y) != pen.y && !lines.empty()) lines += U'|';
      lines += code;
      EXPECT_TRUE(area.Contains(pen));
      EXPECT_LE(pen.x + typeface.Advance(code) * text.fontSize * layout.shrink(), area.max.x);
    }
    EXPECT_EQ(lines, expected.lines);
    EXPECT_EQ(layout.shrink() < 1, expected.shrinks);
  }
}

}  // namespace
