/*
 * Checks layout, touch input and drawing order of the interface on real scenes. StartScreen wraps
 * the given children in a canvas, events are queued on the app's input, and a frame then lays out
 * the rects and delivers the events. Results are read back as world positions in window pixels, as
 * sizes in canvas units, as the button's click count or as the object found by HitAt. A test that
 * changes the window or hides something therefore lets a frame pass before it looks.
 */
#include "engine/ui/ui.h"

#include "support/engine_test.h"

namespace {

using enum PointerEvent::Phase;

class UiTest : public EngineTest {
 protected:
  void StartScreen(std::string_view children) {
    // The doubled braces come out as single ones. The children's text is an argument, so its own
    // braces need no doubling.
    Start(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
  }

  /// A button in the middle of the screen, over the joystick and under a hidden backdrop.
  void StartControls() {
    StartScreen(R"(
      {"name": "Stick", "Joystick": {"base": "Base", "knob": "Knob", "radius": 100},
       "children": [{"name": "Base", "children": [{"name": "Knob"}]}]},
      {"name": "Button", "Rect": {"size": [200, 100]}, "Image": {}, "Button": {}},
      {"name": "Backdrop", "active": false, "Rect": {"coversWindow": true}, "Image": {"blocksInput": true}})");
    At<Button>("Button").clicked.Add([this] { ++clicks; });
  }

  // Runs a frame for each event, so every step of a gesture has taken effect before the next is
  // sent.
  void Touch(PointerEvent::Phase phase, Vec2 pixel, int finger = 0) {
    app->input.AddPointerEvent({phase, finger, pixel});
    RunFrames();
  }

  Vec2 Direction() { return At<Joystick>("Stick").Direction(); }

  int clicks = 0;
};

// The canvas has 1080 by 1920 units and grows along one side. At 720 by 960 a unit is half a
// pixel, so the width is 1440 and the bar 1440 - 80 = 1360. At 2000 by 960 the content keeps to a
// column of 720 pixels, from 640 to 1360, and the corner lies 50 pixels inside it. Only the
// backdrop takes the full 4000 units.
TEST_F(UiTest, AnchorsFollowTheWindowAndKeepToAColumnInAWideOne) {
  StartScreen(R"({"children": [
    {"name": "Corner", "active": false, "Rect": {"anchor": [1, 1], "at": [-100, -200]}},
    {"name": "Bar", "Rect": {"anchor": [0.5, 0], "stretch": [1, 0], "size": [-80, 50]}},
    {"name": "Backdrop", "Rect": {"coversWindow": true}}]})");
  const struct {
    glm::ivec2 window;
    Vec3 corner;
    float barWidth, backdropWidth;
  } cases[] = {{{1080, 1920}, {980, 1720, 0}, 1000, 1080},
               {{540, 1260}, {490, 1160, 0}, 1000, 1080},
               {{720, 960}, {670, 860, 0}, 1360, 1440},
               {{2000, 960}, {1310, 860, 0}, 1360, 4000}};
  for (const auto& expected : cases) {
    device.screenSize = expected.window;
    RunFrames();
    // "Corner" is inactive, so hidden rects have to follow the window too.
    EXPECT_THAT(At("Corner").position(), IsNear(expected.corner, 0.01f));
    EXPECT_EQ(At<Rect>("Bar").size(), Vec2(expected.barWidth, 50));
    EXPECT_EQ(At<Rect>("Backdrop").size().x, expected.backdropWidth);
  }
}

// Local positions count from the parent's centre, so the top anchor is at 960 and 900 means an
// offset of -60. In the taller window the anchor is at 1260, which puts the object at 1200.
TEST_F(UiTest, AMovedRectKeepsItsNewOffsetFromItsAnchor) {
  StartScreen(R"({"name": "Top", "Rect": {"anchor": [0.5, 1]}})");
  At("Top").SetLocalPosition({10, 900, 0});
  device.screenSize = {1080, 2520};
  RunFrames();
  EXPECT_EQ(At<Rect>("Top").anchoredPosition(), Vec2(10, -60));
  EXPECT_EQ(At("Top").localPosition(), Vec3(10, 1200, 0));
}

// The padding is 20 above and 5 below: 20 + 100 + 10 + 40 + 5 = 175. The middle of B lies 20 + 100
// + 10 + 20 = 150 below the top. Without A both its height and its gap go, leaving 65 and 40.
TEST_F(UiTest, ALayoutClosesUpAndFitsItselfToItsActiveChildren) {
  StartScreen(R"({"name": "List", "Rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [100, 0]},
    "Layout": {"direction": "Column", "spacing": 10, "padding": [20, 5], "fit": true}, "children": [
      {"name": "A", "Rect": {"size": [80, 100]}}, {"name": "B", "Rect": {"size": [80, 40]}}]})");
  EXPECT_EQ(At<Rect>("List").size(), Vec2(100, 175));
  EXPECT_EQ(At("B").position(), Vec3(540, 1920 - 150, 0));
  At("A").SetActive(false);
  RunFrames();
  EXPECT_EQ(At<Rect>("List").size(), Vec2(100, 65));
  EXPECT_EQ(At("B").position(), Vec3(540, 1920 - 40, 0));
}

TEST_F(UiTest, AConfinedObjectFollowsItsParentAsFarAsTheRectAllows) {
  StartScreen(R"({"Rect": {"size": [200, 200]},
    "children": [{"name": "Lead", "position": [500, -30, 0], "children": [{"name": "Marker", "Confine": {}}]}]})");
  // The parent stands at (1040, 930). The rect reaches from 440 to 640 across, so x stops at 640,
  // while y is within bounds and stays.
  EXPECT_EQ(At("Marker").position(), Vec3(640, 930, 0));
  At("Lead").SetLocalPosition(kZero);
  RunFrames();
  EXPECT_EQ(At("Marker").position(), Vec3(540, 960, 0));
}

TEST_F(UiTest, AButtonClicksOnlyForAPressThatBeginsAndEndsOnIt) {
  StartControls();
  // Buttons have to work while game time stands still.
  app->time.scale = 0;
  // The button covers 440 to 640 across and 910 to 1010 up, so these points lie ten pixels either
  // side of its right edge.
  const Vec2 inside(630, 1000), outside(650, 1000);
  for (const auto& [from, to] : {std::pair(inside, outside), {outside, inside}, {inside, inside}}) {
    EXPECT_EQ(clicks, 0);
    Touch(Down, from);
    Touch(Up, to);
  }
  EXPECT_EQ(clicks, 1);

  Touch(Down, inside);
  EXPECT_LT(At<Button>("Button").DrawnScale(), 1);
  // The press shrinks only what is drawn; the object's own scale is left alone.
  EXPECT_EQ(At("Button").localScale(), kOne);
  // Losing focus drops the press, so the release that follows does not click.
  app->SetFocus(false);
  Touch(Up, inside);
  At<Button>("Button").interactable = false;
  Tap(At("Button"));
  EXPECT_EQ(clicks, 1);
  // A button that cannot be used is still hit, and so keeps the touch from what lies beneath it.
  EXPECT_EQ(app->ui().HitAt(inside), &At("Button"));
}

TEST_F(UiTest, AHandlerMayThrowOrDestroyItsButton) {
  StartControls();
  At<Button>("Button").clicked.Add([this] {
    // Destroys the button while its own click is being delivered, so the caller must not rely on
    // it afterwards.
    At("Button").DestroyNow();
    throw std::runtime_error("oops");
  });
  Tap(At("Button"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
  EXPECT_EQ(app->ui().HitAt({540, 960}), &At("Stick"));
}

TEST_F(UiTest, TheJoystickKeepsItsFingerWhileOthersPress) {
  StartControls();
  Touch(Down, {200, 300});
  Touch(Move, {250, 300});
  // The base appears under the finger, and 50 pixels of a radius of 100 make half a deflection.
  EXPECT_EQ(Direction(), Vec2(0.5f, 0));
  EXPECT_EQ(At("Knob").position(), Vec3(250, 300, 0));
  Tap(At("Button"));
  // A second finger on the joystick's area must neither take it over nor move it.
  Touch(Down, {900, 300}, 1);
  Touch(Up, {900, 500}, 1);
  EXPECT_EQ(clicks, 1);
  Touch(Move, {200, 900});
  // The finger is now 600 pixels above the base, far beyond the radius, and the length is held at
  // 1.
  EXPECT_EQ(Direction(), Vec2(0, 1));
  Touch(Up, {200, 900});
  EXPECT_EQ(Direction(), Vec2(0));
  EXPECT_FALSE(At("Base").IsShown());
}

// After each kind of release the finger is still down. Its further moves must not steer until it
// has been lifted and pressed again.
TEST_F(UiTest, AReleasedJoystickWaitsForANewPress) {
  StartControls();
  const std::function<void()> releases[] = {
      [&] { At<Joystick>("Stick").Release(); }, [&] { app->SetFocus(false); },
      [&] { At("Stick").SetActive(false), At("Stick").SetActive(true); }};
  for (const auto& release : releases) {
    Touch(Down, {200, 300});
    Touch(Move, {100, 300});
    EXPECT_EQ(Direction(), Vec2(-1, 0));
    release();
    Touch(Move, {50, 300});
    EXPECT_EQ(Direction(), Vec2(0));
    // Lifts the finger, so that the next round starts with a fresh press.
    Touch(Up, {50, 300});
  }
}

TEST_F(UiTest, ABackdropShutsOutButtonsAndKeysAndSoDoesHidingTheJoystick) {
  StartControls();
  // The key stays down to the end of the test, so each zero direction below comes from the
  // backdrop or from hiding the joystick.
  app->input.SetKey(Key::W, true);
  RunFrames();
  EXPECT_EQ(Direction(), Vec2(0, 1));
  At("Backdrop").SetActive(true);
  Tap(At("Button"));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Direction(), Vec2(0));
  At("Backdrop").SetActive(false);
  At("Stick").SetActive(false);
  RunFrames();
  EXPECT_EQ(Direction(), Vec2(0));
  EXPECT_EQ(app->ui().HitAt({100, 100}), nullptr);
}

// Floating canvases come first, from far to near, then the screen canvases by their order. Hidden
// text, text behind the camera and text far to the side are left out, and the world canvas goes
// into a list of its own.
TEST_F(UiTest, ThePictureHoldsWhatIsShownAndInViewFromBackToFront) {
  Start(R"({"children": [
    {"Canvas": {"order": 1}, "Text": {"text": "top"}},
    {"Canvas": {}, "Text": {"text": "hud"}, "children": [{"active": false, "Text": {"text": "hidden"}}]},
    {"Canvas": {"space": "Floating"}, "position": [0, 0, 5], "rotation": [0, 70, 0], "Text": {"text": "near"}},
    {"Canvas": {"space": "Floating"}, "position": [0, 0, 9], "Text": {"text": "far"}},
    {"Canvas": {"space": "Floating"}, "position": [0, 0, -5], "Text": {"text": "behind"}},
    {"Canvas": {"space": "Floating"}, "position": [50, 0, 5], "Text": {"text": "aside"}},
    {"Canvas": {"space": "World"}, "position": [0, 0, 5], "Text": {"text": "pad"}}]})");
  const UiPicture& picture = app->ui().TakePicture({.fieldOfView = 90});
  std::vector<std::string> texts;
  for (const UiDraw& draw : picture.onScreen) texts.push_back(std::get<const Text*>(draw.graphic)->text);
  ASSERT_THAT(texts, ElementsAre("far", "near", "hud", "top"));
  // At 90 degrees, half the height of 960 pixels spans 5 units at distance 5, so one unit is 192
  // pixels. The full 192 despite the turn of 70 degrees shows that a floating canvas faces the
  // viewer.
  EXPECT_THAT(Vec3(picture.onScreen[1].transform * Vec4(1, 0, 0, 1)), IsNear(Vec3(540 + 192, 960, 0), 0.01f));
  EXPECT_EQ(picture.inWorld.size(), 1u);
}

// The track is an offset from the place the layout gives, x = 1080 - 100 = 980. Halfway through
// the second it is -200, so the button is drawn and pressed at 780.
TEST_F(UiTest, AnAnimatorMovesAButtonAndItsPressesWithItEachTimeItIsShown) {
  content.Add("slide", R"({"layers": [{"states": {"In": {"length": 1, "tracks": {
    "Button": {"linear": true, "position": [[0, [-400, 0, 0]], [1, [0, 0, 0]]]}}}}}]})");
  device.screenSize = {1080, 1920};
  StartScreen(R"({"name": "Panel", "active": false, "Animator": {"clips": "slide"}, "children": [
    {"name": "Button", "Rect": {"anchor": [1, 0], "at": [-100, 300], "size": [100, 100]}, "Button": {}}]})");
  // The second round shows that the clip starts over when the panel is shown again, instead of
  // staying at its end.
  for (int showing = 0; showing < 2; ++showing) {
    At("Panel").SetActive(true);
    Run(0.5f);
    EXPECT_EQ(app->ui().HitAt({780, 300}), &At("Button"));
    EXPECT_EQ(app->ui().HitAt({980, 300}), nullptr);
    Run(0.6f);
    EXPECT_EQ(At("Button").position(), Vec3(980, 300, 0));
    At("Panel").SetActive(false);
  }
}

}  // namespace
