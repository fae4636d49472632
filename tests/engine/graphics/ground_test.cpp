/*
 * Checks the mesh and the colliders built from a terrain drawn as rows of characters. The shared
 * cave mixes flat cells, raised bumpy ones and hollows, so that cliffs occur in both directions.
 * One test counts mesh edges, one samples the colliders cell by cell, and the last feeds in rows
 * that must be refused.
 */
#include "engine/graphics/ground.h"

#include <array>
#include <map>

#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

class GroundTest : public EngineTest {
 protected:
  GroundTest() {
    content.Add("cave", R"({
      "palette": {
        ".s": {},
        ",": {"color": "#ffcc88"},
        "#": {"height": 2, "bumps": 0.2, "blocks": ["Default"]},
        "~": {"height": -3, "blocks": ["Default"]}},
      "rows": ["..........",
               ".###.,,.#.",
               ".##~~,.#..",
               ".s.~#.....",
               ".........."]})");
  }
};

TEST_F(GroundTest, HasNoGapsAcrossChunksCliffsOrHollows) {
  using Point = std::array<float, 3>;
  std::map<std::pair<Point, Point>, int> balance;  // an inner edge is walked once each way
  for (const Terrain::Chunk& chunk : content.Load<Terrain>("cave").chunks) {
    for (const Face& face : chunk.mesh.opaque) {
      const auto corner = [&](int i) {
        const Vec3 point = chunk.mesh.points[chunk.mesh.vertices[face.firstVertex + i % 3].point];
        return Point{point.x, point.y, point.z};
      };
      for (int i = 0; i < 3; ++i) {
        const Point from = corner(i), to = corner(i + 1);
        // Both directions of an edge share one key and cancel out, provided the corners on both
        // sides are equal to the last bit.
        balance[std::minmax(from, to)] += from < to ? 1 : -1;
      }
    }
  }
  // Along the outline of 10 by 5 cells each of the 30 edges has a face on one side only; a gap
  // inside would add more.
  const int rimEdges = 2 * (10 + 5);
  EXPECT_EQ(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }), rimEdges);
}

TEST_F(GroundTest, BlocksExactlyItsSolidCellsAndSharesItsRowsWithAMap) {
  Start(R"({"children": [{"name": "Cave", "tag": "wall", "Ground": {"terrain": "cave"},
    "map": {"rows": "cave", "legend": {"s": {"name": "Stone"}}}}]})");

  std::vector<std::string> covers(5, "0000000000");
  for (const Ref<Collider>& wall : At("Cave").FindAllInChildren<Collider>()) {
    EXPECT_EQ(wall->object().tag, "wall");
    for (int z = 0; z < 5; ++z) {
      for (int x = 0; x < 10; ++x) {
        const Vec3 offset = glm::abs(Vec3(x, 0.5f, z) - wall->object().position());
        // Counts as a digit, so two colliders over one cell would show as 2. Row 0 is the
        // northernmost, hence 4 - z.
        if (glm::all(glm::lessThan(offset, wall->size / 2.0f))) ++covers[4 - z][x];
      }
    }
  }
  EXPECT_THAT(covers, ElementsAre("0000000000", "0111000010", "0111100100", "0001100000", "0000000000"));
  EXPECT_EQ(At("Stone 1,1").position(), Vec3(1, 0, 1));
}

TEST_F(GroundTest, RejectsFaultyRows) {
  for (const auto& [rows, problem] : {std::pair{R"(["..", "."])", "2 characters"},
                                      {R"([".x"])", "'x' in the palette"},
                                      {"[]", "one cell"}}) {
    // The rows double as the asset's name, which keeps the cases apart.
    content.Add(rows, std::string(R"({"palette": {".": {}}, "rows": )") + rows + "}");
    EXPECT_THAT([&] { content.Load<Terrain>(rows); }, testing::ThrowsMessage<DataError>(HasSubstr(problem)));
  }
}

}  // namespace
