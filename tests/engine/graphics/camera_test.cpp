/*
 * Checks where the main camera ends up while virtual cameras steer it. The scene has a main
 * camera, a target and two virtual cameras: one follows the target, the other stands still and is
 * inactive until a test shows it. Tests move the target, switch cameras or change the noise, let
 * time run and then read the view.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/virtual_camera.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    Start(R"({"children": [
      {"name": "Main", "Camera": {"fieldOfView": 90}},
      {"name": "Hero", "position": [5, 0, 0]},
      {"name": "Chase", "VirtualCamera": {"follow": "Hero", "lookAt": "Hero", "offset": [0, 10, -10]}, "CameraNoise": {}},
      {"name": "Fixed", "active": false, "position": [25, 10, -10], "VirtualCamera": {"blendTime": 1}}]})");
  }

  SceneObject& View() { return Camera::Main().object(); }
};

TEST_F(CameraTest, StartsOnItsTargetAndFollowsSoftlyWithoutSwaying) {
  EXPECT_THAT(View().position(), IsNear(Vec3(5, 10, -10), 0.001f));
  const Vec3 bearing = View().forward();

  At("Hero").SetPosition({9, 0, 0});
  Run(0.1f);
  EXPECT_NEAR(View().position().x, 7.5f, 0.5f);
  EXPECT_THAT(View().forward(), IsNear(bearing, 0.001f));
  Run(1);
  // The offset of 10 up and 10 back gives a distance of sqrt(200) = 14.142.
  EXPECT_THAT(Camera::Main().WorldToViewport({9, 0, 0}), IsNear(Vec3(0.5, 0.5, 14.142), 0.01f));
}

TEST_F(CameraTest, BlendsToTheCameraShownLastAndBackWhileTimeStandsStill) {
  app->time.scale = 0;
  At("Fixed").SetActive(true);
  Run(0.5f);
  EXPECT_NEAR(View().position().x, 15, 0.1f);
  Run(0.6f);
  EXPECT_THAT(View().position(), IsNear(Vec3(25, 10, -10), 0.001f));
  // At 90 degrees the view reaches 8 up and 8 down at a depth of 8, so 4 below the middle is 0.5 -
  // 4 / 16 = 0.25. To the side 4.5 is already the edge, as the picture is 9 wide to 16 high.
  EXPECT_THAT(Camera::Main().WorldToViewport({25 + 4.5f, 10 - 4, -2}), IsNear(Vec3(1, 0.25, 8), 0.001f));
  EXPECT_LT(Camera::Main().WorldToViewport({25, 10, -12}).z, 0);

  At("Fixed").SetActive(false);
  Run(1);
  EXPECT_NEAR(View().position().x, 5, 0.001f);
}

TEST_F(CameraTest, WithoutTargetsItStaysWhereItIsPut) {
  auto& chase = At<VirtualCamera>("Chase");
  const Vec3 bearing = View().forward();
  chase.follow = chase.lookAt = {};
  chase.object().SetPosition({-3, 10, 4});
  Run(0.5f);
  EXPECT_THAT(View().position(), IsNear(Vec3(-3, 10, 4), 0.001f));
  EXPECT_THAT(View().forward(), IsNear(bearing, 0.001f));
}

TEST_F(CameraTest, NoiseShakesTheViewAndLeavesNoTrace) {
  const Vec3 bearing = View().forward();
  At<CameraNoise>("Chase").amplitudeGain = 5;
  EXPECT_TRUE(RunUntil([&] { return glm::distance(View().forward(), bearing) > 0.008f; }, 0.5f));
  At<CameraNoise>("Chase").amplitudeGain = 0;
  RunFrames();
  EXPECT_THAT(View().forward(), IsNear(bearing, 0.0001f));
}

}  // namespace
