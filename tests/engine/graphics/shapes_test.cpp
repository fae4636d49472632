/*
 * Checks meshes built from shapes written as JSON: their bounds, volume, colours and the errors
 * for bad input. Each shape is put into a fresh scene, and the mesh is taken from the renderer
 * that this creates. The volume is the main tool, since it comes out right from different
 * viewpoints only when the faces close the body and look outwards.
 */
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

class ShapesTest : public EngineTest {
 protected:
  const Mesh& Build(std::string_view shapes) {
    Start(fmt::format(R"({{"name": "Model", "shapes": [{}]}})", shapes));
    return *At<MeshRenderer>("Model").mesh;
  }
};

/// By the faces' planes, so a face that is missing or looks inwards shows. `from` changes nothing for a
/// closed mesh.
float Volume(const Mesh& mesh, Vec3 from) {
  float volume = 0;
  for (const Face& face : mesh.opaque) {
    const auto corner = [&](int i) { return mesh.points[mesh.vertices[face.firstVertex + i].point]; };
    for (int i = 2; i < face.vertexCount; ++i) {
      const float area = glm::length(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
      // Adds the pyramid from the viewpoint to this triangle. Planes look outwards, so a point
      // behind one has a negative distance and the minus makes its share positive. Seen from its
      // middle, the box of 1 by 2 by 3 gets 1 from each of its six faces.
      volume -= area * glm::dot(face.plane, Vec4(from, 1)) / 3;
    }
  }
  return volume;
}

TEST_F(ShapesTest, EveryPrimitiveIsClosedAndHasItsSize) {
  // The volumes can be worked out by hand. A bevel of 1 leaves an octahedron of 4 / 3, a taper to
  // 0 in x halves the box of 8, and the notch of area 1 leaves the prism (4 - 1) * 2 = 6. The
  // second prism has the same outline wound the other way, with an extra point on a straight edge.
  const struct {
    const char* shape;
    Vec3 min, max;
    float volume;
  } cases[] = {
      {R"({"box": [1, 2, 3]})", {-0.5, -1, -1.5}, {0.5, 1, 1.5}, 6},
      {R"({"box": [2, 2, 2], "bevel": 1})", -kOne, kOne, 4 / 3.0f},
      {R"({"box": [2, 2, 2], "bevel": 0.5})", -kOne, kOne, 17 / 3.0f},
      {R"({"box": [2, 2, 2], "taper": [0, 1]})", -kOne, kOne, 4},
      {R"({"sphere": [2, 4, 2], "sides": 48})", {-1, -2, -1}, {1, 2, 1}, 8.38f},
      {R"({"cylinder": [2, 3], "sides": 4, "taper": 0})", {-0.707, -1.5, -0.707}, {0.707, 1.5, 0.707}, 2},
      {R"({"torus": [2, 1], "arc": 180, "sides": 20})", {-1.5, -0.433, 0}, {1.5, 0.433, 1.5}, 2.03f},
      {R"({"lathe": [[1, 0], [1, 1], [0, 4]], "sides": 4})", {-0.707, 0, -0.707}, {0.707, 4, 0.707}, 4},
      {R"({"prism": [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]], "depth": 2})", {0, 0, -1}, {2, 2, 1}, 6},
      {R"({"prism": [[1, 1], [2, 2], [2, 0], [1, 0], [0, 0], [0, 2]], "depth": 2})",
       {0, 0, -1},
       {2, 2, 1},
       6},
      {R"({"box": [1, 1, 2], "turn": [90, 0, 0], "at": [2, 1, 0], "mirror": true})",
       {-2.5, 0, -0.5},
       {2.5, 2, 0.5},
       4},
      {R"({"box": [1, 1, 1], "at": [0, 0, 2], "repeat": {"count": 2, "turn": [0, 90, 0]}})",
       Vec3(-0.5),
       {2.5, 0.5, 2.5},
       2},
      {R"({"group": [{"box": [1, 1, 1], "repeat": {"count": 3, "step": [0, 1, 0]}}], "scale": 2})",
       -kOne,
       {1, 5, 1},
       24},
  };
  for (const auto& [shape, min, max, volume] : cases) {
    SCOPED_TRACE(shape);
    const Mesh& mesh = Build(shape);
    EXPECT_THAT(mesh.bounds.min, IsNear(min, 0.01f));
    EXPECT_THAT(mesh.bounds.max, IsNear(max, 0.01f));
    // Two viewpoints expose a missing face, because the sum would then change with the distance to
    // it.
    for (Vec3 from : {kZero, Vec3(3, 5, 7)}) EXPECT_NEAR(Volume(mesh, from), volume, 0.03f);
  }
}

TEST_F(ShapesTest, RocksAreClosedLumpsThatFillTheirBox) {
  for (int rockSeed = 0; rockSeed < 30; ++rockSeed) {
    const Mesh& mesh = Build(fmt::format(R"({{"rock": [1, 2, 3], "seed": {}}})", rockSeed));
    EXPECT_THAT(mesh.bounds.Size(), IsNear(Vec3(1, 2, 3), 0.001f));
    EXPECT_GT(Volume(mesh, kZero), 2.7f);
    EXPECT_NEAR(Volume(mesh, kZero), Volume(mesh, {3, 5, 7}), 0.001f);
    EXPECT_LE(mesh.opaque.size(), 50u);
  }
}

TEST_F(ShapesTest, MembersTakeFromTheirGroupWhatTheyLeaveUnset) {
  const Mesh& mesh =
      Build(R"({"group": [{"box": [1, 1, 1]}, {"box": [1, 1, 1], "color": "#00ff0080", "glow": 0}],
                               "color": "#ff0000", "top": "#0000ff", "glow": 1})");
  ASSERT_EQ(mesh.opaque.size(), 6u);
  ASSERT_EQ(mesh.translucent.size(), 6u);
  EXPECT_EQ(mesh.opaque[0].glow, 255);
  EXPECT_EQ(mesh.translucent[0].glow, 0);
  // The first box inherits: blue from top for its upper corners, red for the lower ones. The
  // second has its own colour, which also replaces the group's top, and its alpha of 80 hex is
  // 128.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const bool isHigh = mesh.points[mesh.vertices[i].point].y > 0;
    const glm::u8vec4 inherited = isHigh ? glm::u8vec4(0, 0, 255, 255) : glm::u8vec4(255, 0, 0, 255);
    EXPECT_EQ(mesh.vertices[i].color,
              i < mesh.translucent[0].firstVertex ? inherited : glm::u8vec4(0, 255, 0, 128));
  }
}

TEST_F(ShapesTest, AFaultyShapeIsRejectedWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"cube": 1})", "/shapes/0/cube"},
      {R"({"sphere": 1, "bevel": 0.1})", "/shapes/0/bevel"},
      {R"({"group": [{"sphere": 1, "sides": 2}]})", "/shapes/0/group/0/sides"},
      {R"({"lathe": []})", "/shapes/0/lathe"},
      {R"({"sphere": 1, "repeat": {"step": [1, 0, 0]}})", "/shapes/0/repeat"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Build(fault.first); }, testing::ThrowsMessage<DataError>(HasSubstr(fault.second)));
  }
}

}  // namespace
