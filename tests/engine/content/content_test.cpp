/*
 * Checks how JSON text becomes objects, behaviours and assets, and what the error says when the
 * text is faulty. A fixture registers a behaviour and adds a template for scenes to copy. Texts
 * are added under a name first; starting a scene or loading an asset then resolves the names in
 * them. Some expected messages contain running scene numbers, so the order of the starts within a
 * test matters. The last test reads real files instead.
 */
#include <fstream>

#include "engine/ui/graphic.h"
#include "support/engine_test.h"
#include "support/folders.h"

namespace {

enum class Mood { Calm, Cross };

class Widget final : public Behaviour {
 public:
  int count = 0;
  float size = 0;
  Mood mood{};
  Color color;
  Ref<SceneObject> target;
  Ref<Widget> peer;
  Template spawn;

  // The order here shows in error messages: an unknown field is answered with count, size, mood,
  // color, target, peer, spawn.
  void Describe(Members& members) override {
    members("count", count);
    members("size", size);
    members("mood", mood);
    members("color", color);
    members("target", target);
    members("peer", peer);
    members("spawn", spawn);
  }
};

class Link final : public Asset {
 public:
  const Link* next = nullptr;

  void Describe(Members& members) override { members("next", next); }
};

class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    content.registry.Add<Widget>();
    content.Add("lamp",
                R"({"name": "Lamp", "tag": "light", "Widget": {"count": 1, "size": 2, "target": "Bulb"},
                            "children": [{"name": "Arm", "children": [{"name": "Bulb", "position": [0, 1, 0]}]}]})");
  }
};

TEST_F(ContentTest, ACopyChangesOnlyWhatItNamesAndKeepsItsReferencesToItself) {
  Start(R"({"children": [
    {"template": "lamp", "name": "Left", "Widget": {"count": 5, "peer": "Right"}, "overrides": {"Bulb": {"scale": 3}}},
    {"template": "lamp", "name": "Right"}]})");
  const Widget &left = At<Widget>("Left"), &right = At<Widget>("Right");
  EXPECT_EQ(std::tuple(left.count, left.size, left.object().tag, right.count), std::tuple(5, 2, "light", 1));
  // Right stands after Left in the scene, so the name can only be resolved once both objects
  // exist.
  EXPECT_EQ(left.peer.Get(), &right);
  // Both copies contain a Bulb; the reference written in the template must lead to the one inside
  // the same copy.
  EXPECT_EQ(left.target.Get(), &At("Left/Bulb"));
  EXPECT_EQ(left.target->localScale(), Vec3(3));
  EXPECT_EQ(right.target->localScale(), kOne);

  const SceneObject& made = Instantiate(content.LoadTemplate("lamp"), Vec3(7, 0, 0));
  EXPECT_EQ(made.Get<Widget>().target->position(), Vec3(7, 1, 0));
}

TEST_F(ContentTest, AMapPutsItsLastRowSouthAndVariesTheSameAtEveryLoad) {
  Start(R"({"name": "Map", "map": {"rows": ["l.~", " ll"], "legend": {"~": null,
    "l": {"template": "lamp", "vary": {"part": "Arm", "shift": 0.3}}}}})");
  // Only the three l cells make objects; the dot, the space and the character mapped to null make
  // none. Names carry column and row, counted from the last row, so the l of the first row is Lamp
  // 0,1 at z = 1.
  EXPECT_EQ(At("Map").children().size(), 3);
  EXPECT_EQ(At("Lamp 0,1").position(), Vec3(0, 0, 1));
  EXPECT_EQ(At("Lamp 2,0").position(), Vec3(2, 0, 0));
  const Vec3 shift = At("Lamp 2,0/Arm").localPosition();
  EXPECT_NE(shift, At("Lamp 1,0/Arm").localPosition());

  // A different game seed must leave the shift as it was, so the variation may not depend on it.
  ++seed;
  Restart();
  EXPECT_EQ(At("Lamp 2,0/Arm").localPosition(), shift);
}

TEST_F(ContentTest, AFaultStopsTheStartWithTheFileThePlaceAndWhatWasExpected) {
  // Each pair holds keys put into object A and the start of the message expected after its place.
  // A reference is at fault when no object has the name, when two have it, or when the object
  // lacks the wanted behaviour.
  const std::pair<std::string, std::string> faults[] = {
      {R"("Gadget": {})", "/Gadget: expected the name of a registered behaviour"},
      {R"("postion": [0, 0, 0])", "/postion: expected a behaviour, or one of: template"},
      {R"("position": [0, 0])", "/position: expected a list of 3"},
      {R"("layer": "Sky")", "/layer: expected a layer"},
      {R"("Widget": {"cont": 1})", "/Widget/cont: unknown field; expected one of: count, size"},
      {R"("Widget": {"count": 1.5})", "/Widget/count: expected a whole number"},
      {R"("Widget": {"size": "big"})", "/Widget/size: expected a number"},
      {R"("Widget": {"mood": "Glad"})", "/Widget/mood: expected one of: Calm, Cross"},
      {R"("Widget": {"color": "#12345g"})", "/Widget/color: expected a colour"},
      {R"("Widget": {"target": "Ghost"})", "/Widget/target: expected an object \"Ghost\""},
      {R"("Widget": {"target": "B"}, "children": [{"name": "B"}, {"name": "B"}])",
       "/Widget/target: expected one \"B\""},
      {R"("Widget": {"peer": "."})", "/Widget/peer: expected an object with a Widget"},
      {R"("overrides": {"Ghost": {}})", "/overrides/Ghost: expected an object \"Ghost\""},
      {R"("map": {"rows": ["x"], "legend": {}})", "/map/rows/0: expected 'x' in the legend"}};
  // Each start takes the next scene number although the one before it failed, so the first message
  // begins with scene1.json: at /children/0(A)/Gadget. Only the beginning is compared, which
  // leaves lists of allowed names free to go on.
  for (int scene = 0; const auto& [keys, message] : faults) {
    const std::string text = R"({"children": [{"name": "A", )" + keys + "}]}";
    EXPECT_THAT([&] { Start(text); }, testing::ThrowsMessage<DataError>(testing::StartsWith(fmt::format(
                                          "scene{}.json: at /children/0(A){}", ++scene, message))));
  }
  EXPECT_THAT([&] { content.Add("torn", "{\n\"name\": }"); },
              testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("torn.json"), HasSubstr("line 2"))));
}

TEST_F(ContentTest, AFaultInAFileThatAnotherNamesComesFirstAndTheWayThereFollows) {
  content.Add("stone", R"({"Widget": {"cont": 1}})");
  content.Add("wall", R"({"children": [{"name": "Top"}, {"template": "stone"}]})");
  content.Add("loop", R"({"children": [{"template": "loop"}]})");
  content.Add("bad", R"({"scale": true})");
  content.Add("outer", R"({"next": "inner"})");
  content.Add("inner", R"({"next": "nowhere"})");
  // The fault comes first, then the places that led to it, from the innermost file outwards: stone
  // is named by wall, and wall by the scene.
  const std::pair<std::string, std::string> faults[] = {
      {R"("template": "wall")",
       "stone.json: at /Widget/cont: unknown field; expected one of: count, size, mood, color, target, peer, "
       "spawn\n  in wall.json at /children/1/template\n  in scene1.json at /children/0(A)/template"},
      {R"("Widget": {"spawn": "bad"})",
       "bad.json: at /scale: expected a list of 3\n  in scene2.json at /children/0(A)/Widget/spawn"},
      {R"("template": "nowhere")",
       "nowhere.json: expected this file in the content folder\n  in scene3.json at "
       "/children/0(A)/template"}};
  for (const auto& [keys, message] : faults) {
    const std::string text = R"({"children": [{"name": "A", )" + keys + "}]}";
    EXPECT_THAT([&] { Start(text); }, testing::ThrowsMessage<DataError>(message));
  }

  // This is the fourth start of the test, hence scene4. The middle of the message stays open, so
  // the number of rounds made before the circle is noticed does not matter.
  EXPECT_THAT([&] { Start(R"({"children": [{"name": "A", "template": "loop"}]})"); },
              testing::ThrowsMessage<DataError>(testing::AllOf(
                  testing::StartsWith("loop.json: at /children/0/template: the templates include each other\n"
                                      "  in loop.json at /children/0/template\n"),
                  testing::EndsWith("\n  in scene4.json at /children/0(A)/template"))));
  EXPECT_THAT([&] { content.Load<Link>("outer"); },
              testing::ThrowsMessage<DataError>("nowhere.json: expected this file in the content folder\n"
                                                "  in inner.json at /next\n  in outer.json at /next"));
}

TEST_F(ContentTest, AssetsMayNameEachOtherAndAFaultyOneIsNotKept) {
  content.Add("ping", R"({"next": "pong"})");
  content.Add("pong", R"({"next": "ping"})");
  // The circle has to close on the same object instead of loading ping a second time.
  const Link& ping = content.Load<Link>("ping");
  EXPECT_EQ(ping.next->name, "pong");
  EXPECT_EQ(ping.next->next, &ping);

  content.Add("loose", R"({"next": "nowhere"})");
  EXPECT_THROW(content.Load<Link>("loose"), DataError);
  // The second call must fail like the first; an asset kept after the fault could be returned here
  // half read.
  EXPECT_THROW(content.Load<Link>("loose"), DataError);
}

TEST(AssetFilesTest, AMissingFontOrATornPictureIsFoundOnLoading) {
  const TemporaryFolder folder;
  // Each temporary stream closes at the end of its statement, so the files are complete before
  // Content is given the folder.
  std::ofstream(folder.path / "settings.json") << R"({"layers": [["Default", []]]})";
  std::ofstream(folder.path / "font.json") << R"({"file": "nowhere.ttf"})";
  std::ofstream(folder.path / "torn.svg") << "<svg><path";
  Content content({folder.path});
  EXPECT_THAT([&] { content.Load<Font>("font"); },
              testing::ThrowsMessage<DataError>(HasSubstr("nowhere.ttf")));
  EXPECT_THAT([&] { content.Load<Sprite>("torn"); },
              testing::ThrowsMessage<DataError>(HasSubstr("torn.svg")));
}

}  // namespace
