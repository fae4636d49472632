#include "engine/graphics/terrain.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

#include "engine/graphics/solids.h"

namespace Engine {
namespace {

using Cell = glm::ivec2;
/// A point of the lattice of half cells: even coordinates are a cell's centre, odd ones its border.
using Node = glm::ivec2;

constexpr int kChunkCells = 6;
constexpr float kRounding = 0.22f;    // units along each axis by which a jutting corner is cut off
constexpr float kWobble = 0.13f;      // units by which a node strays from the lattice
constexpr float kLean = 0.11f;        // units by which a wall recedes for each unit of height
constexpr float kMostLean = 0.3f;     // any further, and a cell would fold over
constexpr float kStratum = 0.9f;      // the greatest height of one band of a wall
constexpr float kWallMottle = 0.06f;  // as Surface::mottle
constexpr float kPatchCells = 3.5f;
constexpr float kCornerShade = 0.8f;  // the brightness of the floor at the foot of a wall
constexpr float kBlockBottom = -1, kBlockTop = 3;

/// Clockwise from above, with corners at the even places.
constexpr std::array<Node, 8> kAround{{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}}};

/// What the cells with certain characters look like. content/README.md explains the fields.
struct Surface {
  Color color;
  Color patches{.a = 0};  // these three are clear unless given
  Color side{.a = 0};
  Color foot{.a = 0};
  float height = 0;
  float bumps = 0;
  float mottle = 0.015f;
  float glow = 0;
  LayerMask blocks;

  void Describe(Members& members) {
    members("color", color);
    members("patches", patches);
    members("side", side);
    members("foot", foot);
    members("height", height);
    members("bumps", bumps);
    members("mottle", mottle);
    members("glow", glow);
    members("blocks", blocks);
  }
};

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
Vec3 RgbOr(Color color, Vec3 fallback) { return color.a > 0 ? Rgb(color) : fallback; }
float Noise(Node node, int channel) { return Scatter(node.x * 4099 + node.y, channel); }

/// From 0 to 1, changing gently over the ground.
float Patchiness(Node node) {
  const Vec2 place = Vec2(node) / (2 * kPatchCells);
  const Node low(glm::floor(place));
  const Vec2 share = glm::smoothstep(0.0f, 1.0f, place - Vec2(low));
  const auto row = [&](int z) {
    return glm::mix(Noise(low + Node(0, z), -1), Noise(low + Node(1, z), -1), share.x);
  };
  return Clamp01(0.5f + 0.7f * glm::mix(row(0), row(1), share.y));
}

struct Corner {
  Vec3 position;
  Vec3 color;
};

void AddTriangle(Mesh& mesh, const std::array<Corner, 3>& corners, float mottle, float glow) {
  const Vec3 first = corners[0].position;
  const Vec3 normal = Normalized(glm::cross(corners[1].position - first, corners[2].position - first));
  if (normal == kZero) return;
  const auto index = static_cast<std::uint32_t>(mesh.vertices.size());
  const float shade = 1 + mottle * Scatter(0, static_cast<int>(index));
  mesh.opaque.push_back(
      {Vec4(normal, -glm::dot(normal, first)), index, 3, static_cast<std::uint8_t>(Clamp01(glow) * 255)});
  for (const Corner& corner : corners) {
    const Vec4 color(glm::clamp(corner.color * shade, 0.0f, 1.0f), 1);
    mesh.vertices.push_back({normal, color * 255.0f + 0.5f, static_cast<std::uint32_t>(mesh.points.size())});
    mesh.points.push_back(corner.position);
  }
}

/// Each cell is a fan of triangles, with walls down to its lower neighbours. Where a node lies depends only
/// on the node and the height, so neighbours meet without gaps.
class TerrainBuilder {
 public:
  explicit TerrainBuilder(const Reader& file) {
    if (file.MemberCount() != 2) file.Expected("only palette and rows");
    const Reader palette = file.Member("palette"), rows = file.Member("rows");
    for (size_t i = 0; i < palette.MemberCount(); ++i) Read(palette.Value(i), surfaces.emplace_back());
    if (rows.Count() == 0 || rows[0].Text().empty()) rows.Expected("at least one cell");
    size = {rows[0].Text().size(), rows.Count()};
    for (int z = size.y - 1; z >= 0; --z) ReadRow(rows[z], palette);
    FindStrata();
  }

  std::vector<Terrain::Chunk> Chunks() const {
    std::vector<Terrain::Chunk> chunks;
    for (int z = 0; z < size.y; z += kChunkCells) {
      for (int x = 0; x < size.x; x += kChunkCells) {
        Terrain::Chunk low, raised{.mesh = {}, .castsShadow = true};
        ForEachCell({x, z}, glm::min(Cell(x, z) + kChunkCells, size),
                    [&](Cell cell) { AddCell((At(cell).height > 0 ? raised : low).mesh, cell); });
        for (Terrain::Chunk* chunk : {&low, &raised}) {
          if (chunk->mesh.points.empty()) continue;
          chunk->mesh.bounds = BoundsOf(chunk->mesh.points);
          chunks.push_back(std::move(*chunk));
        }
      }
    }
    return chunks;
  }

  /// Covers the blocking cells with few boxes, each grown east and then north as far as it goes.
  std::vector<Terrain::Block> Blocks() const {
    std::vector<std::uint32_t> open;
    for (size_t surface : cells) open.push_back(surfaces[surface].blocks.bits);
    std::vector<Terrain::Block> blocks;
    ForEachCell({0, 0}, size, [&](Cell from) {
      const std::uint32_t layers = open[Index(from)];
      if (layers == 0) return;
      const auto matches = [&](std::uint32_t other) { return other == layers; };
      Cell end = from + 1;
      while (end.x < size.x && matches(open[Index({end.x, from.y})])) ++end.x;
      while (end.y < size.y &&
             std::ranges::all_of(std::span(&open[Index({from.x, end.y})], end.x - from.x), matches)) {
        ++end.y;
      }
      ForEachCell(from, end, [&](Cell cell) { open[Index(cell)] = 0; });
      blocks.push_back(
          {{{from.x - 0.5f, kBlockBottom, from.y - 0.5f}, {end.x - 0.5f, kBlockTop, end.y - 0.5f}},
           std::countr_zero(layers)});
    });
    return blocks;
  }

 private:
  /// A height at which walls have a seam.
  struct Stratum {
    float height;
    float bumps;
  };

  static void ForEachCell(Cell from, Cell end, const std::function<void(Cell)>& visit) {
    for (int z = from.y; z < end.y; ++z) {
      for (int x = from.x; x < end.x; ++x) visit({x, z});
    }
  }

  void ReadRow(const Reader& row, const Reader& palette) {
    if (std::ssize(row.Text()) != size.x) row.Expected(fmt::format("{} characters", size.x));
    for (char symbol : row.Text()) {
      size_t surface = 0;
      while (surface < surfaces.size() && palette.Key(surface).find(symbol) == std::string::npos) ++surface;
      if (surface == surfaces.size()) row.Fail(fmt::format("expected '{}' in the palette", symbol));
      cells.push_back(surface);
    }
  }

  void FindStrata() {
    std::map<float, float> bumpsByHeight;
    for (const Surface& surface : surfaces) {
      float& bumps = bumpsByHeight.try_emplace(surface.height, surface.bumps).first->second;
      bumps = std::min(bumps, surface.bumps);
    }
    for (const auto& [height, bumps] : bumpsByHeight) {
      const float below = strata.empty() ? height : strata.back().height;
      const float bands = std::ceil((height - below) / kStratum);
      for (float band = 1; band < bands; ++band) {
        strata.push_back({glm::mix(below, height, band / bands), kWobble});
      }
      strata.push_back({height, bumps});
    }
  }

  size_t Index(Cell cell) const { return cell.y * size.x + cell.x; }
  const Surface& At(Cell cell) const { return surfaces[cells[Index(glm::clamp(cell, Cell(0), size - 1))]]; }
  /// The cell that touches a node on its side towards `corner`.
  const Surface& Beside(Node node, Node corner) const { return At((node + (corner + 1) / 2) >> 1); }
  int StratumOf(const Surface& surface) const {
    return static_cast<int>(std::ranges::find(strata, surface.height, &Stratum::height) - strata.begin());
  }

  Vec3 Position(Node node, int stratum) const {
    Vec2 place = Vec2(node) / 2.0f + kWobble * Vec2(Noise(node, -2), Noise(node, -3));
    Vec2 uphill(0);
    for (int i = 0; i < 8; i += 2) {
      const Node corner = kAround[i];
      const Surface &own = Beside(node, corner), &opposite = Beside(node, -corner);
      const bool juts = &own != &opposite && &Beside(node, kAround[(i + 2) % 8]) == &opposite &&
                        &Beside(node, kAround[(i + 6) % 8]) == &opposite;
      if (juts) place += Vec2(corner) * kRounding;
      uphill += Vec2(corner) * own.height;
    }
    const auto [height, bumps] = strata[stratum];
    if (glm::length(uphill) > 0.01f) {
      place += glm::normalize(uphill) * glm::clamp(height * kLean, -kMostLean, kMostLean);
    }
    const Vec3 rough(Noise(node, stratum * 3), Noise(node, stratum * 3 + 1), Noise(node, stratum * 3 + 2));
    return Vec3(place.x, height, place.y) + rough * Vec3(0.6f, 1, 0.6f) * bumps;
  }

  Corner TopCorner(Node node, const Surface& surface) const {
    const Vec3 base = Rgb(surface.color);
    const bool underWall =
        std::ranges::any_of(kAround, [&](Node side) { return Beside(node, side).height > surface.height; });
    return {Position(node, StratumOf(surface)),
            glm::mix(base, RgbOr(surface.patches, base), Patchiness(node)) * (underWall ? kCornerShade : 1)};
  }

  void AddCell(Mesh& mesh, Cell cell) const {
    const Surface& surface = At(cell);
    const Corner center = TopCorner(cell * 2, surface);
    const auto addEdge = [&](Node from, Node to, const Surface& neighbour) {
      AddTriangle(mesh, {center, TopCorner(from, surface), TopCorner(to, surface)}, surface.mottle,
                  surface.glow);
      AddWall(mesh, from, to, surface, neighbour);
    };
    for (int i = 0; i < 8; i += 2) {
      const Node from = cell * 2 + kAround[i], middle = cell * 2 + kAround[i + 1];
      const Node to = cell * 2 + kAround[(i + 2) % 8];
      const Surface& neighbour = At(cell + kAround[i + 1]);
      addEdge(from, &neighbour == &surface ? to : middle, neighbour);
      if (&neighbour != &surface) addEdge(middle, to, neighbour);
    }
  }

  /// Nothing, unless `upper` is the higher. A bank takes its colours from the hollow, a cliff from itself.
  void AddWall(Mesh& mesh, Node from, Node to, const Surface& upper, const Surface& lower) const {
    for (int stratum = StratumOf(lower); stratum < StratumOf(upper); ++stratum) {
      const bool sunken = strata[stratum].height < 0;
      const Surface& owner = sunken ? lower : upper;
      const Vec3 side = RgbOr(owner.side, Rgb(owner.color)), foot = RgbOr(owner.foot, side * kCornerShade);
      const float bottom = sunken ? lower.height : std::max(lower.height, 0.0f);
      const float top = sunken ? std::min(upper.height, 0.0f) : upper.height;
      const auto corner = [&](Node node, int level) {
        return Corner{Position(node, level),
                      glm::mix(foot, side, (strata[level].height - bottom) / (top - bottom))};
      };
      const Corner a = corner(from, stratum + 1), b = corner(from, stratum);
      const Corner c = corner(to, stratum), d = corner(to, stratum + 1);
      AddTriangle(mesh, {a, b, c}, kWallMottle, 0);
      AddTriangle(mesh, {a, c, d}, kWallMottle, 0);
    }
  }

  std::vector<Surface> surfaces;
  std::vector<Stratum> strata;  // from the lowest up
  std::vector<size_t> cells;    // indices of surfaces, in rows from the south
  Cell size;
};

}  // namespace

void Terrain::Load(Content& content, const std::string& path) {
  const TerrainBuilder builder{Reader(content.Open(path))};
  chunks = builder.Chunks();
  blocks = builder.Blocks();
}

}  // namespace Engine
