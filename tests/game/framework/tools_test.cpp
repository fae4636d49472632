/*
 * Tests the small helpers of the framework one by one, mostly on scenes of two or three objects.
 * Handlers and commands write to the log, which is then compared. The reflection test at the end
 * needs no scene: Counter and FineCounter describe their own members by name, and the functions
 * under test look these up, read them, call them and create objects through them.
 */
#include "game/framework/collision_listeners.h"
#include "game/framework/command_processor.h"
#include "game/framework/debug_views.h"
#include "game/framework/dont_destroy_singleton.h"
#include "game/framework/extensions.h"
#include "game/framework/reflection_extensions.h"
#include "support/game_test.h"

namespace {

using namespace ReflectionExtensions;
using ToolsTest = GameTest;

TEST_F(ToolsTest, TheDrawersHoldTheLiveRecords) {
  StartLevel();
  // Addresses are compared because a drawer with a copy would hold equal values at first and then
  // go stale.
  const auto& playerDrawer =
      FetchField<std::shared_ptr<PlayerData>>(At<PlayerDataDrawer>("Debug/PlayerData"), "data");
  const auto& gameDrawer =
      FetchField<std::shared_ptr<GameData>>(At<GameDataDrawer>("Debug/GameData"), "data");
  EXPECT_EQ(playerDrawer.get(), &player());
  EXPECT_EQ(gameDrawer.get(), &game());
}

TEST_F(ToolsTest, ListsDrawWithinTheirBoundsAndPushOutTheOldest) {
  Start();
  std::vector list{1, 2};
  CollectionExtensions::Push(list, 3, 3);
  // The list is full at 3 entries, so [1, 2, 3] loses the 1 at its front and becomes [2, 3, 4].
  CollectionExtensions::Push(list, 4, 3);
  EXPECT_THAT(list, ElementsAre(2, 3, 4));

  std::set<int> all, bounded;
  // The upper bound is excluded: from 1 to 2 leaves index 1, the value 3. A hundred even draws
  // would miss one of three values about once in 10^17 runs.
  for (int i = 0; i < 100; ++i) {
    all.insert(CollectionExtensions::GetRandom(list));
    bounded.insert(CollectionExtensions::GetRandom(list, 1, 2));
  }
  EXPECT_THAT(all, ElementsAre(2, 3, 4));
  EXPECT_THAT(bounded, ElementsAre(3));
  EXPECT_THROW(CollectionExtensions::GetRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(ToolsTest, DirectionsAndFallbacks) {
  Start(R"({"children": [{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [4, 7, 4],
    "Screenshoter": {"screenshotKey": "S", "targetResolutions": [[540, 960]], "screenTypes": ["png", "jpeg"]}}]})");
  // From A to B is (3, 7, 4); without the height it is (3, 0, 4), of length 5.
  EXPECT_THAT(MathExtentions::GetDirectionNormalizedIgnoreY(At("A"), At("B")),
              IsNear(Vec3(0.6f, 0, 0.8f), 1e-6f));
  // There is no direction from a point to itself; the result is zero and not a division by a zero
  // length.
  EXPECT_EQ(MathExtentions::GetDirectionNormalized(At("A"), At("A")), kZero);

  Screenshoter& found = *GristelExtensions::FindOrUse(Ref<Screenshoter>());
  EXPECT_THAT(GristelExtensions::GetNames(FetchField<std::vector<EScreenTypes>>(found, "screenTypes")),
              ElementsAre("png", "jpeg"));
}

TEST_F(ToolsTest, CommandsAreUndoneOldestFirst) {
  struct Command final : ICommand {
    explicit Command(char name) : name(name) {}
    void Execute() override { Log::Info("do {}", name); }
    void Undo() override { Log::Info("undo {}", name); }
    char name;
  };
  CommandProcessor processor(1);
  for (const char name : {'a', 'b'}) processor.Process(std::make_shared<Command>(name));
  // The third call finds nothing left to undo and adds no line.
  for (int i = 0; i < 3; ++i) processor.Undo();
  EXPECT_THAT(log, ElementsAre("do a", "do b", "undo a", "undo b"));
}

TEST_F(ToolsTest, ListenersRelayContacts) {
  // Ball has a collider for 3D and one for 2D, so it meets Gate in the one and Slice in the other.
  // The order of the two reports is left open.
  Start(R"({"children": [
    {"name": "Gate", "Collider": {"trigger": true}, "CollisionListener": {}},
    {"name": "Slice", "Collider2D": {"trigger": true}, "CollisionListener2D": {}},
    {"name": "Ball", "Collider": {"shape": "Sphere"}, "RigidBody": {}, "Collider2D": {}}]})");
  const auto note = [](const char* what) {
    return [what](SceneObject& other) { Log::Info("{} {}", what, other.name); };
  };
  At<CollisionListener>("Gate").TriggerEnterEvent.Add(note("in"));
  At<CollisionListener>("Gate").TriggetExitEvent.Add(note("out"));
  At<CollisionListener2D>("Slice").TriggerEnterEvent2D.Add(note("in 2D"));
  At<CollisionListener2D>("Slice").TriggetExitEvent2D.Add(note("out 2D"));
  Run(0.1f);
  EXPECT_THAT(std::exchange(log, {}), testing::UnorderedElementsAre("in Ball", "in 2D Ball"));
  At("Ball").SetPosition({5, 0, 0});
  Run(0.1f);
  EXPECT_THAT(log, testing::UnorderedElementsAre("out Ball", "out 2D Ball"));
}

class Survivor final : public DontDestroySingleton<Survivor> {};

TEST_F(ToolsTest, ASurvivingSingletonOutlivesLoadsAndItsCopyGoes) {
  content.registry.Add<Survivor>();
  Start(R"({"children": [{"name": "Keeper", "Survivor": {}}]})");
  const Ref<Survivor> first = Survivor::Instance();
  // This loads the same scene again, which brings a second Keeper; the frames after it let the
  // copy go.
  app->LoadScene(0);
  RunFrames();
  EXPECT_TRUE(first);
  EXPECT_THAT(FindAllInScene<Survivor>(), ElementsAre(first));
}

// Describe() names the members of an object and DescribeClass() the static ones, which can be
// reached from the type alone.
struct Counter : Described {
  static inline int total = 7;
  int count = 1, step = 2;

  void Describe(Members& members) override {
    members("count", count);
    members("step", step);
    members.Property("Next", [this] { return count + step; });
    members.Operation("Add", [this](int amount) { return count += amount; });
    members.Method("Clear", [this] { count = 0; });
  }

  static void DescribeClass(Members& members) {
    members("total", total);
    members.Property("Limit", [] { return 99; });
    members.Operation("Twice", [](int value) { return 2 * value; });
  }
};

// Hides the base's int `step` behind a float of the same name. Both are described, the base's
// first, so a lookup has to prefer the nearer one.
struct FineCounter final : Counter {
  explicit FineCounter(float step = 0) : step(step) {}
  float step;

  void Describe(Members& members) override {
    Counter::Describe(members);
    members("step", step);
  }

  static void DescribeClass(Members& members) {
    Counter::DescribeClass(members);
    members.Constructor<FineCounter, float>();
  }
};

TEST(ReflectionTest, FindsMembersUpTheChainOfBasesNearestFirst) {
  const Type<FineCounter> type;
  EXPECT_TRUE(GetFieldRecursive(type, "step", false) == typeid(float));
  EXPECT_TRUE(GetFieldRecursive(type, "total", true));
  EXPECT_FALSE(GetFieldRecursive(type, "total", false));
  EXPECT_TRUE(GetPropertyRecursive(type, "Next", false));
  EXPECT_FALSE(GetPropertyRecursive(type, "Add", false));

  const std::unique_ptr<Counter> counter = CreateInstance(type, 0.5f);
  EXPECT_EQ(FetchField<float>(*counter, "step"), 0.5f);
  EXPECT_EQ(CallMethod<int>(*counter, "Add", 4), 5);
  CallMethod(*counter, "Clear");
  // Clear() left the count at 0, and Counter adds its own int step, 2, not the 0.5 of FineCounter.
  EXPECT_EQ(FetchProperty<int>(*counter, "Next"), 2);

  EXPECT_EQ(FetchField<int>(type, "total"), 7);
  EXPECT_EQ(FetchProperty<int>(type, "Limit"), 99);
  EXPECT_EQ(CallMethod<int>(type, "Twice", 4), 8);
  EXPECT_EQ(CreateInstance<float>(type, 3)->step, 3);

  // The constructor is listed for a float. Above, the type was named and the 3 converted; here the
  // argument stays an int and nothing fits.
  EXPECT_THROW(CreateInstance(type, 3), std::invalid_argument);
  // The nearest "step" is a float, and the lookup does not go on to the int one behind it.
  EXPECT_THROW(FetchField<int>(*counter, "step"), std::invalid_argument);
  EXPECT_THROW(CallMethod(*counter, "Missing"), std::invalid_argument);
}

}  // namespace
