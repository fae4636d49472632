/*
 * Checks where the signs that guide the player stand and which way they point: the tutorial
 * pointer in the world, the pulsing pointer of the interface and the arrows at the edge of the
 * screen. Each test moves the player or a target, runs some frames and compares the result with
 * places worked out by hand.
 */
#include "game/presentation/pointers.h"

#include "game/presentation/side_arrows.h"
#include "support/game_test.h"

namespace {

using PointersTest = GameTest;

TEST_F(PointersTest, ThePointerMovesFromBesideThePlayerToOverItsTarget) {
  StartLevel(R"({"name": "Mark"}, {"name": "Post", "position": [1, 0, 0], "shapes": [{"box": [1, 3, 1]}]})",
             R"("Player/Pointer": {"active": true, "TutorialPointerView": {"offset": [0, 0, 0]}})");
  auto& view = GetInScene<TutorialPointerView>();
  const SceneObject& pointer = view.object();
  view.SetTarget(At("Level0/Mark"));
  // Far off, at 9, the pointer is 0.5 from the player and 1 up; at 1 it is 2 above the target. At
  // 2 it is halfway between the two places: (0.5, 1) and (2, 2) give (1.25, 1.5).
  const std::pair<float, Vec3> places[] = {{9, {0.5f, 1, 0}}, {2, {1.25f, 1.5f, 0}}, {1, {1, 2, 0}}};
  for (const auto& [distance, place] : places) {
    At("Level0/Mark").SetPosition(kRight * distance);
    RunFrames();
    EXPECT_THAT(pointer.position(), IsNear(place, 0.01f));
    EXPECT_THAT(pointer.forward(), IsNear(Normalized(kRight * distance - place), 0.01f));
  }
  // Post has a shape, so the pointer stands at a height of 4 instead of the 2 over the bare Mark.
  view.SetTarget(At("Post"));
  RunFrames();
  EXPECT_THAT(pointer.position(), IsNear(Vec3(1, 4, 0), 0.01f));
}

TEST_F(PointersTest, APointerPulsesThroughItsRange) {
  StartLevel(
      R"({"name": "Hand", "TutorialUIPointerView": {"_move": true, "_speed": 3.14159, "_sizeRange": [1, 3]}})");
  // At a speed of pi half a cycle lasts one second, so the size is 1 after the first and 3 after
  // the second.
  for (const float size : {1.0f, 3.0f}) {
    Run(1);
    EXPECT_THAT(At("Level0/Hand").localScale(), IsNear(Vec3(size), 0.02f));
  }
}

TEST_F(PointersTest, AnEdgeArrowShowsTheWayToABuiltShopThatIsOutOfView) {
  device.screenSize = {1920, 1080};
  StartLevel(R"({"template": "templates/buildings/shop", "name": "Forge", "position": [60, 0, 0],
                 "BuildingView": {"BuildingType": "SMITH", "Costs": [{"Count": 5}]}})");
  auto& view = At<SideArrowView>("Arrows/Smith");
  const auto isShown = [&] { return view.object().localScale() != kZero; };
  EXPECT_FALSE(isShown());
  pool().Level.Edit(EntityAt("Forge")).Value = 1;
  pool().BuildingBoughtEvent.Raise({EntityAt("Forge")});

  // The arrow keeps 48 pixels from the edge: 1920 - 48 = 1872 and 1080 - 48 = 1032. Its tip is its
  // own downward direction.
  const struct {
    Vec3 player, pixel, tip;
  } cases[] = {{kZero, {1872, 540, 0}, kRight},
               {{60, 0, -60}, {960, 1032, 0}, kUp},
               {{120, 0, 0}, {48, 540, 0}, -kRight}};
  for (const auto& [position, pixel, tip] : cases) {
    PlacePlayer(position);
    Run(1);
    EXPECT_TRUE(isShown());
    EXPECT_THAT(view.object().position(), IsNear(pixel, 1));
    EXPECT_THAT(At("Arrows/Smith/Arrow").rotation() * -kUp, IsNear(tip, 0.01f));
  }
  PlacePlayer({56, 0, 0});
  Run(1);
  EXPECT_FALSE(isShown());

  // The margin is more than the height of this window.
  device.screenSize = {7000, 320};
  // 0.05 of 7000 is 350, so y would have to lie between 350 and 320 - 350 = -30. The middle of the
  // window, 160, is expected instead.
  EXPECT_THAT(SideArrowView::GetClampedScreenPositionFromWorldPoint(kForward, Camera::Main(), 0.05f),
              IsNear(Vec2(3500, 160), 1));
  device.screenSize = {1920, 1080};

  // Off the screen, but in no direction.
  At("Level0/PlayerSP").SetPosition(At("Player").position() + kUp * 15.0f);
  view.target = At("Level0/PlayerSP");
  RunFrames();
  EXPECT_FALSE(isShown());
}

}  // namespace
