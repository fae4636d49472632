/*
 * Plays small clips on a two-part model and checks poses, transitions and events. The fixture
 * registers a listener and adds the clips, StartRig() builds the scene, and the tests advance time
 * and read the parts or the letters that the listener gathered. The last two tests load faulty
 * clips and the shipped models instead. Expected values follow from the numbers in the clips, so a
 * change there means working them out again.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

// Writes one letter for each event, so a string shows both their number and their order.
struct Listener final : Behaviour {
  std::string heard;
  std::function<void()> onHit = [] {};

  void Describe(Members& members) override {
    members.Method("Start", [this] { heard += 's'; });
    members.Method("End", [this] { heard += 'e'; });
    // The letter comes before `onHit`, so a hit that hides the model is still heard.
    members.Method("Hit", [this] { heard += 'h', onHit(); });
  }
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    content.registry.Add<Listener>();
    // The events of "Beat" are out of order on purpose, and "End" lies exactly on the end of the
    // loop.
    content.Add("rig", R"({"fade": 0.2, "triggers": {"Kick": "Wobble"}, "layers": [
      {"states": {
        "Idle": {"length": 1, "loop": true},
        "Slide": {"length": 1, "tracks": {
          "Arm": {"position": [[0, [0, 0, 0]], [1, [4, 0, 0]]], "linear": true},
          "Leg": {"rotation": [[0, [0, 90, 0]]], "scale": [[0, [1, 3, 1]]]}}},
        "Beat": {"length": 0.25, "loop": true, "events": [[0.25, "End"], [0, "Start"], [0.1, "Hit"]]},
        "Wobble": {"length": 0.5, "next": "Idle", "tag": "Busy", "events": [[0.5, "End"]]}}},
      {"states": {"Swing": {"length": 1, "loop": true, "events": [[0.5, "Hit"]],
        "tracks": {"Arm": {"position": [[0, [0, 2, 0]]]}}}}}]})");
  }

  Animator& StartRig() {
    // Leg is inactive and has a rest pose of its own, which shows that tracks add to the rotation,
    // multiply the scale and reach hidden parts.
    Start(R"({"children": [{"name": "Model", "Animator": {"clips": "rig"}, "Listener": {}, "children": [
      {"name": "Arm", "position": [0, 1, 0]},
      {"name": "Leg", "active": false, "rotation": [0, 90, 0], "scale": 2}]}]})");
    return At<Animator>("Model");
  }

  const std::string& heard() { return At<Listener>("Model").heard; }
};

TEST_F(AnimatorTest, PosesAreRelativeToTheRestPoseAndReturnToIt) {
  Animator& animator = StartRig();
  At("Leg").SetLocalPosition({7, 0, 0});
  for (int i = 0; i < 30; ++i) {
    // Playing the current state again must not restart it: after the loop Arm is halfway along its
    // 4 units.
    animator.Play("Slide");
    RunFrames();
  }
  EXPECT_THAT(At("Arm").position(), IsNear(Vec3(2, 1, 0), 0.001f));
  EXPECT_THAT(At("Leg").forward(), IsNear(-kForward, 0.001f));
  EXPECT_EQ(At("Leg").scale(), Vec3(2, 6, 2));
  Run(1);
  EXPECT_EQ(At("Arm").position(), Vec3(4, 1, 0));
  // The clip does not loop, so the pose stays at its end while the time runs on.
  EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 0.001f);

  animator.SetLayerWeight(1, 0.5f);
  RunFrames();
  // Swing puts Arm at rest plus 2, (0, 3, 0). Half of that and half of (4, 1, 0) make (2, 2, 0).
  EXPECT_EQ(At("Arm").position(), Vec3(2, 2, 0));
  EXPECT_EQ(At("Leg").scale(), Vec3(2, 6, 2));

  animator.SetLayerWeight(1, 0);
  animator.Play("Idle");
  Run(0.1f);
  // Half of the 0.2 second fade has passed, so Arm is midway between 4 and 0.
  EXPECT_THAT(At("Arm").position(), IsNear(Vec3(2, 1, 0), 0.001f));
  animator.Play("Beat");
  RunFrames();
  EXPECT_THAT(At("Arm").position(), IsNear(Vec3(1.6f, 1, 0), 0.1f)) << "an interrupted blend must not jump";
  Run(0.3f);
  EXPECT_EQ(At("Arm").position(), kUp);
  EXPECT_EQ(At("Leg").position(), Vec3(7, 0, 0)) << "no track has its position";
}

TEST_F(AnimatorTest, TellsOfTheStateBeingLeftUntilTheBlendEnds) {
  Animator& animator = StartRig();
  animator.SetTrigger("Kick");
  Run(0.1f);
  EXPECT_TRUE(animator.IsInState("Idle") && animator.IsInTransition());
  Run(0.2f);
  EXPECT_TRUE(animator.HasTag("Busy") && !animator.IsInTransition());
  // Wobble ends at 0.5 and the fade to its "next" takes 0.2, so all is over by 0.8.
  Run(0.5f);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(heard(), "e");
  EXPECT_THROW(animator.Play("Dance"), DataError);
}

TEST_F(AnimatorTest, EventsComeOnceALoopAtAnyFrameRateAndSpeed) {
  // At 16 and 128 frames a second the steps are exact in binary and land right on the loop's end.
  // At 10 frames and speed 8, one frame spans 0.8 seconds of clip, more than three laps.
  for (const auto& [rate, speed] : {std::pair{16.f, 1.f}, {128.f, 0.5f}, {60.f, 1.f}, {10.f, 8.f}}) {
    frameTime = 1 / rate;
    Animator& animator = StartRig();
    animator.speed = speed;
    animator.CrossFade("Beat", 0);
    Run(4 / speed);
    // Sixteen laps of 0.25 seconds are over. A tiny step more makes sure that the next lap's
    // "Start" has come, but not its "Hit".
    animator.speed = 0.01f;
    RunFrames();
    std::string expected;
    for (int lap = 0; lap < 16; ++lap) expected += "she";
    EXPECT_EQ(heard(), expected + "s") << rate << " frames a second at speed " << speed;
  }
}

TEST_F(AnimatorTest, AnUpperLayerWaitsAtItsStartAndHidingResetsIt) {
  Animator& animator = StartRig();
  animator.SetLayerWeight(1, 1);
  Run(0.4f);
  animator.SetLayerWeight(1, 0);
  Run(1.3f);
  animator.SetLayerWeight(1, 0.1f);
  animator.Play("Slide");
  // Swing hits at 0.5. Had the layer gone on from 0.4 or run while its weight was zero, a hit
  // would have been heard by now.
  Run(0.45f);
  EXPECT_EQ(heard(), "");

  // Hides the model from within its own event, while the animator is still advancing.
  At<Listener>("Model").onHit = [&] { At("Model").SetActive(false); };
  Run(0.1f);
  At("Model").SetActive(true);
  Run(2);
  // Two more seconds without a hit show that the layer's weight went back to zero as well.
  EXPECT_EQ(heard(), "h");
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(At("Arm").position(), kUp);
}

TEST_F(AnimatorTest, FaultyClipsStopTheStart) {
  // The scene below has an Arm but no Leg, which the first case relies on.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"base": "rig"})", "a part \"Leg\""},
      {R"({"base": "rig", "triggers": {"Go": "Dance"}})", "a state \"Dance\""},
      {R"({"layers": [{"states": {"Idle": {"loop": true}}}]})", "a length"},
      {R"({"layers": [{"states": {"Idle": {"length": 1, "tracks": {"Arm": {"turn": []}}}}}]})",
       "unknown field"},
      {R"({"base": "faulty4"})", "circle"}};
  for (int i = 0; const auto& [clips, complaint] : cases) {
    // The last case names itself as its base through this number, so it has to stay the fifth.
    const std::string path = fmt::format("faulty{}", i++);
    content.Add(path, clips);
    const std::string scene = R"({"children": [{"name": "Arm"}], "Animator": {"clips": ")" + path + "\"}}";
    EXPECT_THAT([&] { Start(scene); }, testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
  }
}

TEST_F(AnimatorTest, ShippedModelsHaveThePartsThatTheirClipsName) {
  for (const char* folder : {"models/characters", "models/buildings"}) {
    // Models added to these folders are covered without a change here.
    for (const std::string& path : content.List(folder)) EXPECT_NO_THROW(content.LoadTemplate(path)) << path;
  }
}

}  // namespace
