/*
 * Renders small scenes off a top-down camera and checks colours at chosen floor points. Each test
 * passes scene objects as JSON to Show, which adds them to a shared camera, sun and floor, draws
 * one frame and keeps the picture in shot. ColorAt then reads that picture, so it needs a Show or
 * a new capture first. The expected colours follow from the light, blending and haze arithmetic,
 * with a tolerance of 3 for rounding.
 */
#include "host/screen.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace {

/// Looks straight down on a white floor, with a sun from the west at 45 degrees.
class ScreenTest : public EngineTest {
 protected:
  ScreenTest() { device.screenSize = screen.window.PixelSize(); }

  Host::DrawCounts Show(std::string_view objects) {
    Start(fmt::format(R"({{"children": [
        {{"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {{"orthographic": true}}}},
        {{"Lighting": {{"sunDirection": [1, -1, 0], "sun": "#909090", "sky": "#646464"}}}},
        {{"shapes": [{{"box": [40, 2, 40], "at": [0, -1, 0]}}]}}, {}]}})",
                      objects));
    // Takes the counts from a draw of its own, then keeps the picture for ColorAt. The objects are
    // a format argument, so their braces need no doubling.
    const Host::DrawCounts counts = screen.Draw(*app);
    shot = screen.window.Capture();
    return counts;
  }

  Vec3 ColorAt(float x, float z) {
    // Viewport y grows upwards but picture rows run downwards, hence 1 - y. In a 200 by 200 shot,
    // viewport (0.5, 0.25) is pixel (100, 150), index 150 * 200 + 100 = 30100.
    const Vec3 place = Camera::Main().WorldToViewport({x, 0, z});
    const glm::ivec2 pixel = Vec2(place.x, 1 - place.y) * Vec2(shot.size);
    return Vec3(shot.pixels.at(pixel.y * shot.size.x + pixel.x));
  }

  // Sky alone gives 0x64 = 100. The sun meets the floor at 45 degrees and adds 144 * 0.707, about
  // 102, which makes 202.
  const Vec3 sunlit{202}, shaded{100};
  Host::Screen screen{{200, 200}};
  Host::Screenshot shot;
};

TEST_F(ScreenTest, ShadowsFallAwayFromTheSunEvenFromOutOfView) {
  Show(R"({"position": [0, 2, 3], "shapes": [{"box": [1, 0.1, 1]}]},
          {"position": [-9, 6, 0], "shapes": [{"box": [1, 0.1, 1]}]},
          {"position": [0, 2, -3], "MeshRenderer": {"shapes": [{"box": [1, 0.1, 1]}], "castsShadow": false}})");
  // With sun direction (1, -1, 0) a shadow lands as far east as its caster is high: from x = 0 at
  // height 2 to x = 2, and from x = -9 at height 6 to x = -3.
  EXPECT_THAT(ColorAt(0, 3), IsNear(sunlit, 3));
  EXPECT_THAT(ColorAt(2, 3), IsNear(shaded, 3));
  EXPECT_THAT(ColorAt(-3, 0), IsNear(shaded, 3));
  EXPECT_THAT(ColorAt(2, -3), IsNear(sunlit, 3));
}

TEST_F(ScreenTest, DrawsTintGlowTranslucencyAndMirroredObjects) {
  Show(R"({"MeshRenderer": {"tint": "#ff0000", "shapes": [
            {"box": [1, 0.1, 1], "at": [-3, 0, 3], "tinted": true}, {"box": [1, 0.1, 1], "at": [0, 0, 3]}]}},
          {"shapes": [{"box": [1, 0.1, 1], "at": [3, 0, 3], "color": "#00ff00", "glow": 1}]},
          {"shapes": [{"box": [1, 0.1, 1], "at": [0, 2, 0], "color": "#0000ff80", "glow": 1}]},
          {"shapes": [{"box": [1, 0.1, 1], "at": [0, 1, 0], "color": "#00000080"}]},
          {"scale": [-1, 1, 1], "shapes": [{"box": [1, 0.1, 1], "at": [3, 0, -3], "color": "#0000ff"}]})");
  EXPECT_THAT(ColorAt(-3, 3), IsNear(sunlit * Vec3(1, 0, 0), 3));
  EXPECT_THAT(ColorAt(0, 3), IsNear(sunlit, 3));
  EXPECT_THAT(ColorAt(3, 3), IsNear(Vec3(0, 255, 0), 3));
  // The lower black box must blend first although it is listed last: 202 is halved twice to about
  // 50, and the blue glow adds 128. In the other order the black would halve the blue to 64.
  EXPECT_THAT(ColorAt(0, 0), IsNear(sunlit / 4.0f + Vec3(0, 0, 128), 3));
  EXPECT_THAT(ColorAt(-3, -3), IsNear(sunlit * Vec3(0, 0, 1), 3));
}

TEST_F(ScreenTest, HazeGrowsWithDistance) {
  Show(
      R"({"Lighting": {"sun": "#000000", "sky": "#000000", "haze": "#c80000", "hazeStart": 10, "hazeEnd": 30}},
          {"shapes": [{"box": [1, 1, 1], "at": [3, 12, 0]}]})");
  // The floor is 20 below the camera, halfway from 10 to 30, so it takes half of 0xc8 = 200. The
  // box top is only 7.5 away, before the haze starts, and stays black.
  EXPECT_THAT(ColorAt(0, 0), IsNear(Vec3(100, 0, 0), 3));
  EXPECT_THAT(ColorAt(3, 0), IsNear(kZero, 3));
}

TEST_F(ScreenTest, WhatIsHiddenOrOutOfViewCostsNothing) {
  const int floorAlone = Show("{}").triangles;
  EXPECT_GT(Show(R"({"shapes": [{"sphere": 1}]})").triangles, floorAlone);
  EXPECT_EQ(
      Show(R"({"shapes": [{"sphere": 1, "at": [9, 0, 0]}]}, {"active": false, "shapes": [{"sphere": 1}]},
                    {"scale": 0, "shapes": [{"sphere": 1}]})")
          .triangles,
      floorAlone);
}

TEST_F(ScreenTest, WhatStandsOnAPadHidesItButNotAFloatingLabel) {
  Show(
      R"({"position": [0, 0.02, 0], "rotation": [90, 0, 0], "Canvas": {"space": "World"}, "Rect": {"size": [8, 8]},
           "Image": {"color": "#ff0000", "fill": "Radial", "fillAmount": 0.7}},
          {"position": [2, 0, -2], "Canvas": {"space": "Floating"}, "Rect": {"size": [2, 1]},
           "Image": {"color": "#0000ff", "fill": "Horizontal", "fillAmount": 0.5}},
          {"shapes": [{"box": [3, 0.1, 3], "at": [2, 1, -2], "color": "#00ff00", "glow": 1}]})");
  EXPECT_THAT(ColorAt(2, 2), IsNear(Vec3(255, 0, 0), 3));
  // The radial fill runs clockwise from +z as seen from above and ends at 0.7 * 360 = 252 degrees.
  // This point lies at about 243 degrees, the next one at about 260, where the floor shows.
  EXPECT_THAT(ColorAt(-3, -1.5f), IsNear(Vec3(255, 0, 0), 3));
  EXPECT_THAT(ColorAt(-3, -0.5f), IsNear(sunlit, 3));
  EXPECT_THAT(ColorAt(1.5f, -2), IsNear(Vec3(0, 0, 255), 3));
  EXPECT_THAT(ColorAt(2.5f, -2), IsNear(Vec3(0, 255, 0), 3));
}

TEST_F(ScreenTest, SpritesAreStillDrawnOnceTheAtlasHasFilledUp) {
  Show(
      R"({"name": "Disc", "Canvas": {}, "Rect": {}, "Image": {"sprite": "ui/sprites/circle", "color": "#ff0000"}})");
  for (float size = 3000; size < 3400; size += 20) {
    At<Rect>("Disc").SetSize(Vec2(size));
    shot = screen.Capture(*app);
    ASSERT_THAT(ColorAt(0, 0), IsNear(Vec3(255, 0, 0), 3)) << size;
  }
}

TEST_F(ScreenTest, APictureThatIsTooMuchForTheAtlasIsStillDrawnWhole) {
  constexpr int kDiscs = 30;
  std::string discs;
  for (int i = 1; i <= kDiscs; ++i) {
    // Dividing by the canvas scale gives discs of 261 to 290 pixels on screen. No two sizes match,
    // so no disc can reuse another's image, and only the last, topmost one is red.
    const float size = (260.0f + i) / Canvas::ScaleFor(device.screenSize);
    discs += fmt::format(
        R"({0}{{"Rect": {{"size": [{1}, {1}]}}, "Image": {{"sprite": "ui/sprites/circle", "color": "{2}"}}}})",
        i > 1 ? "," : "", size, i < kDiscs ? "#0000ff" : "#ff0000");
  }
  Show(R"({"Canvas": {}, "children": [)" + discs + "]}");
  EXPECT_THAT(ColorAt(0, 0), IsNear(Vec3(255, 0, 0), 3));
}

}  // namespace
