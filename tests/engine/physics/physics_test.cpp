/*
 * Checks collisions, triggers, queries and the character controller with small scenes of bodies
 * and boxes. A behaviour on the tested objects writes down its contacts as text, and taking that
 * text also clears it, so a comparison covers only what happened since the last one. Objects come
 * from templates added before the scene starts. Velocities are set again before each frame where a
 * body has to keep its speed against obstacles.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "support/engine_test.h"

namespace {

/// Notes contacts as "+Name" and "-Name"; those of solids in brackets.
struct Witness final : Behaviour {
  std::string notes;
  std::function<void(SceneObject&)> onEnter = [](SceneObject&) {};

  void OnTriggerEnter(SceneObject& other) override { notes += "+" + other.name, onEnter(other); }
  void OnTriggerExit(SceneObject& other) override { notes += "-" + other.name; }
  void OnCollisionEnter(SceneObject& other) override { notes += "[+" + other.name + "]"; }
  void OnCollisionExit(SceneObject& other) override { notes += "[-" + other.name + "]"; }
  void OnTriggerEnter2D(SceneObject& other) override { OnTriggerEnter(other); }
  void OnTriggerExit2D(SceneObject& other) override { OnTriggerExit(other); }
};

// The same radius is written in the walker template; both must change together.
constexpr float kRadius = 0.4f;

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    content.registry.Add<Witness>();
    content.Add("walker", R"({"name": "Walker", "RigidBody": {}, "Witness": {},
      "Collider": {"shape": "Capsule", "radius": 0.4, "height": 1.6, "center": [0, 0.8, 0]}})");
    content.Add("rock", R"({"name": "Rock", "Collider": {"center": [0, 0.5, 0]}})");
    content.Add("zone", R"({"name": "Zone", "Collider": {"trigger": true}, "Witness": {}})");
    content.Add("bullet", R"({"name": "Bullet", "RigidBody": {"planar": false}, "Witness": {},
      "Collider": {"shape": "Sphere", "radius": 0.15, "trigger": true}})");
    Start();
  }

  SceneObject& Place(const std::string& path, Vec3 position, Quat rotation = kNoRotation) {
    return Instantiate(content.LoadTemplate(path), position, rotation);
  }

  /// Sets the velocity before every frame, as the game does before every step.
  void Drive(SceneObject& object, Vec3 velocity, float seconds) {
    // Starting half a frame in keeps rounding from adding or losing a frame: a time of exactly one
    // frame gives one pass, since 0.5 is below 1 and 1.5 is not.
    for (float time = frameTime / 2; time < seconds; time += frameTime) {
      object.Get<RigidBody>().SetVelocity(velocity);
      RunFrames();
    }
  }

  std::string TakeNotes(SceneObject& object) { return std::exchange(object.Get<Witness>().notes, {}); }
};

TEST_F(PhysicsTest, SlidesAlongARowOfBoxesWithoutSnaggingOrRising) {
  // The near side of the row is at z = 201 - 0.5 = 200.5, so a walker touching it stands at 200.1,
  // where each one starts.
  for (int x = 0; x < 60; ++x) Place("rock", {100 + x, 0, 201});
  for (const Vec3 velocity : {Vec3(1, 0, 11), Vec3(8, 3, 8), Vec3(12, 0, 0.5f), Vec3(-4, 0, 4)}) {
    SceneObject& walker = Place("walker", {120, 0, 200.1f});
    Drive(walker, velocity, 0.1f);
    for (int frame = 0; frame < 120; ++frame) {
      const float before = walker.position().x;
      Drive(walker, velocity, frameTime);
      ASSERT_NEAR((walker.position().x - before) / frameTime, velocity.x, 0.05f) << frame;
      ASSERT_NEAR(walker.position().z, 200.5f - kRadius, 0.002f);
      ASSERT_EQ(walker.position().y, 0);
    }
    walker.DestroyNow();
  }
}

TEST_F(PhysicsTest, NothingLeavesAPenHoweverFastOrCrowded) {
  // Five boxes on each side, 3 from the middle and reaching half a unit towards it, leave an inner
  // wall at 2.5.
  for (int i = -2; i <= 2; ++i) {
    for (const Vec3 cell : {Vec3(i, 0, 3), Vec3(i, 0, -3), Vec3(3, 0, i), Vec3(-3, 0, i)}) {
      Place("rock", cell);
    }
  }
  Place("rock", {1.6f, 0, 1.2f}, Euler({0, 30, 0}));
  std::vector<SceneObject*> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(&Place("walker", kZero));
  for (int round = 0; round < 40; ++round) {
    const Vec3 velocity = Euler({0, app->random.Float(0, 360), 0}) * kForward * (round % 4 ? 12.0f : 90.0f);
    for (int frame = 0; frame < 20; ++frame) {
      for (SceneObject* walker : crowd) walker->Get<RigidBody>().SetVelocity(velocity);
      RunFrames();
      for (SceneObject* walker : crowd) {
        ASSERT_LT(std::max(std::abs(walker->position().x), std::abs(walker->position().z)), 2.5f);
      }
    }
  }
}

TEST_F(PhysicsTest, BodiesGiveWayByMassAndLeaveWhatAppearsOnThem) {
  SceneObject &heavy = Place("walker", kZero), &light = Place("walker", {0.4f, 0, 0});
  heavy.Get<RigidBody>().mass = 3;
  Run(0.2f);
  // The two overlap by 0.8 - 0.4 = 0.4. With masses of 3 to 1 the heavy one gives way by 0.1 and
  // the light one by 0.3.
  EXPECT_THAT(heavy.position(), IsNear(Vec3(-0.1f, 0, 0), 0.001f));
  EXPECT_THAT(light.position(), IsNear(Vec3(0.7f, 0, 0), 0.001f));
  EXPECT_EQ(TakeNotes(heavy), "[+Walker]");

  Place("rock", {0.7f, 0, 0.1f}).SetLocalScale({0.5f, 1, 1});
  Run(0.5f);
  EXPECT_THAT(light.position(), IsNear(Vec3(0.7f, 0, -0.4f - kRadius), 0.001f));
  EXPECT_EQ(TakeNotes(heavy), "[-Walker]");
}

TEST_F(PhysicsTest, ABodyKeepsItsPlaceUntilItIsMovedOrPushed) {
  SceneObject& parent = app->scene.root().AddChild();
  parent.SetPosition({0.1f, 0.2f, 0.3f});
  parent.SetRotation(Euler({0, 33, 0}));
  SceneObject& walker = Instantiate(content.LoadTemplate("walker"), &parent);
  RigidBody& body = walker.Get<RigidBody>();
  walker.SetLocalPosition({17.3f, 0, -4.7f});
  const Vec3 home = walker.position();
  body.MoveRotation(Euler({0, 90, 0}));
  Run(1);
  // Compared exactly: through the turned parent, writing the position back even once could change
  // its last digits.
  EXPECT_EQ(walker.position(), home);
  EXPECT_THAT(walker.forward(), IsNear(kRight, 0.001f));

  body.AddExplosionForce(5, home - Vec3(30, 9, 0));
  // The push comes from 9 below as well, but this body takes only the level part of it.
  EXPECT_THAT(body.velocity(), IsNear(Vec3(5, 0, 0), 0.001f));
  Run(0.1f);
  walker.SetPosition({50, 0, 0});
  Run(0.2f);
  // Setting the position keeps the velocity, so 0.2 seconds at 5 add 1. Switching the object off
  // and on, as below, drops it.
  EXPECT_THAT(walker.position(), IsNear(Vec3(51, 0, 0), 0.11f));

  walker.SetActive(false);
  walker.SetPosition(home);
  walker.SetActive(true);
  Run(0.2f);
  EXPECT_THAT(walker.position(), IsNear(home, 0.0001f));
}

TEST_F(PhysicsTest, TriggersReportOthersOnTouchingLayersButNotTheirOwnBody) {
  content.Add("player", R"({"template": "walker", "layer": "Player", "children": [
    {"name": "Feet", "template": "zone", "layer": "Feet"},
    {"name": "Own", "template": "zone", "layer": "Zone"}]})");
  content.Add("pads", R"({"children": [
    {"name": "A", "template": "zone", "layer": "Zone", "position": [2, 0, 0]},
    {"name": "B", "template": "zone", "layer": "Zone", "position": [4.05, 0, 0]},
    {"name": "C", "template": "zone", "layer": "Pickup", "position": [4, 0, 0]}]})");
  Place("pads", kZero);
  Drive(Place("player", kZero), {6, 0, 0}, 1);
  // C stands on a layer that does not touch Feet, and the player's own body and its zone Own are
  // left out although they overlap Feet.
  EXPECT_EQ(TakeNotes(At("Feet")), "+A-A+B-B");
  EXPECT_EQ(TakeNotes(At("B")), "+Feet-Feet");

  At("A").SetPosition(At("Feet").position());
  RunFrames(2);
  EXPECT_EQ(TakeNotes(At("Feet")), "+A");
}

TEST_F(PhysicsTest, AStoppedColliderDropsItsContactsSilentlyAndEntersAfresh) {
  SceneObject &zone = Place("zone", kZero), &rock = Place("rock", kZero);
  Run(0.1f);
  EXPECT_EQ(TakeNotes(zone), "+Rock");
  rock.Get<Collider>().SetEnabled(false);
  Run(0.1f);
  EXPECT_THAT(app->physics().OverlapSphere(kUp, 0.2f, {~0u}), IsEmpty());
  rock.Get<Collider>().SetEnabled(true);
  Run(0.1f);
  rock.SetActive(false);
  rock.SetActive(true);
  Run(0.1f);
  // Neither disabling the collider nor switching the object off wrote an exit, but each return
  // counted as a new entry.
  EXPECT_EQ(TakeNotes(zone), "+Rock+Rock");

  rock.Destroy();
  SceneObject &first = Place("rock", kZero), &second = Place("rock", kZero);
  first.name = "First";
  zone.Get<Witness>().onEnter = [&](SceneObject&) { second.DestroyNow(); };
  Run(0.1f);
  EXPECT_EQ(TakeNotes(zone), "+First");
}

TEST_F(PhysicsTest, ANewBulletsContactsWaitForAnUpdateAndNoneIsLost) {
  frameTime = 0.1f;
  Place("rock", {1, 0, 0});
  SceneObject& bullet = Place("bullet", {0, 0.5f, 0});
  bullet.Get<RigidBody>().SetVelocity({25, 0, 0});
  RunFrames();
  // The box ends at 1.5 and the bullet's radius is 0.15, so beyond 1.65 the whole contact lies
  // within this one frame.
  EXPECT_GT(bullet.position().x, 1.7f);
  EXPECT_EQ(TakeNotes(bullet), "");
  RunFrames();
  EXPECT_EQ(TakeNotes(bullet), "+Rock-Rock");
}

TEST_F(PhysicsTest, QueriesSeeTrueShapesAtOnce) {
  SceneObject &rock = Place("rock", {3, 0, 0}, Euler({0, 45, 0})), &walker = Place("walker", kZero);
  Place("zone", {1.5f, 0.5f, 0}).layer = 1;
  Physics& physics = app->physics();
  EXPECT_THAT(physics.OverlapSphere({1.5f, 0.5f, 0}, 1.2f, {1}),
              ElementsAre(Ref(rock.Get<Collider>()), Ref(walker.Get<Collider>())));
  // The spot is within the upright box that would enclose the turned rock, but 0.35 from its
  // slanted side.
  EXPECT_THAT(physics.OverlapSphere({3.6f, 0.5f, 0.6f}, 0.3f, {1}), IsEmpty());

  // The direction need not have length 1, and the walker around the start of the ray is not hit.
  // The rock's corner is sqrt(0.5) from its centre, so it is met at 2.293, beyond the 2.2 allowed
  // further down.
  EXPECT_NEAR(physics.Raycast({0, 0.5f, 0}, {2, 0, 0}, 9).value(), 3 - std::sqrt(0.5f), 0.002f);
  EXPECT_NEAR(physics.Raycast({-2, 0.5f, 0}, kRight, 9).value(), 2 - kRadius, 0.002f);
  EXPECT_FALSE(physics.Raycast({0, 0.5f, 0}, kRight, 2.2f));
  EXPECT_FALSE(physics.Raycast({0.35f, 3, 0.35f}, -kUp, 9));
}

TEST_F(PhysicsTest, ACharacterControllerLandsAndWalksUpToAWall) {
  Place("rock", {0, -1, 0}).SetLocalScale({100, 1, 100});
  Place("rock", {3, 0, 0});
  SceneObject& dog = app->scene.root().AddChild();
  CharacterController& controller = dog.Add<CharacterController>();
  dog.SetPosition({0, 2, 0});
  controller.Move({0, -1, 0});
  EXPECT_FALSE(controller.IsGrounded());
  // The first step drops to the floor; the later ones press down a little so that the ground is
  // found again. 60 steps of 0.1 would reach 6, but the wall at 2.5 stops the dog at 2.
  for (int i = 0; i < 60; ++i) controller.Move({0.1f, i ? -0.005f : -5, 0});
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_THAT(dog.position(), IsNear(Vec3(2, 0, 0), 0.002f));
  controller.Move({0, 0.05f, 0});
  EXPECT_FALSE(controller.IsGrounded());
}

TEST_F(PhysicsTest, AWheelsSlicesMeetThePointerInTheFrameInWhichTheyReachIt) {
  for (const float rate : {30.0f, 144.0f}) {
    frameTime = 1 / rate;
    Start(R"({"scale": [0.4, 0.5, 1], "position": [270, 480, 0], "children": [{"name": "Wheel"},
      {"name": "Pointer", "position": [0, 200, 7], "Collider2D": {"radius": 0.5}, "Witness": {}}]})");
    app->time.scale = 0;
    for (int i = 0; i < 6; ++i) {
      SceneObject& slice = At("Wheel").AddChild(std::to_string(i));
      slice.SetLocalRotation(Euler({0, 0, -60.0f * static_cast<float>(i) + 30}));
      Collider2D& collider = slice.Add<Collider2D>();
      collider.radius = 300;
      collider.arc = 60;
      collider.trigger = true;
    }
    RunFrames(2);
    std::string entered;
    // Set only now, so the contact with slice 0 that exists from the start is not counted.
    At<Witness>("Pointer").onEnter = [&](SceneObject& slice) { entered += slice.name; };
    for (float angle = 0; angle < 720; angle += 500 * frameTime) {
      At("Wheel").SetLocalRotation(Euler({0, 0, angle}));
      RunFrames();
      // A border passes at 30 degrees and then after every further 60, so the count must be the
      // whole part of (angle + 30) / 60; at 90 that is 2. The extra 0.005 leaves room for the
      // pointer's own radius.
      ASSERT_NEAR(entered.size() + 0.5f, (angle + 30) / 60, 0.505f) << angle;
    }
    EXPECT_EQ(entered, "123450123450");
  }
}

}  // namespace
