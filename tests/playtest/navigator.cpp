/*
 * Finds the cheapest route over a square grid with Dijkstra's algorithm. Search looks at points
 * only as it reaches them: Probe asks the physics what is there and turns it into a toll, an
 * obstacle to clear, a block or a goal. Tolls are in the same unit as distance, so a detour is
 * weighed directly against mining or opening a barrier.
 */
#include "playtest/navigator.h"

#include <algorithm>
#include <queue>

#include "engine/physics/physics.h"

namespace Playtest {
namespace {

constexpr float kCellSize = 0.5f;
/// A little more than the player's radius.
constexpr float kClearance = 0.42f;
constexpr int kGridSide = 512;

// Tolls for one point of the grid; a deposit or a pad spans about three.
constexpr float kTollPerSwing = 1;
constexpr float kZoneToll = 3;
constexpr float kBarrierToll = 100;

// The world origin sits in the middle of the grid. Point x = 3, z = -1 is column 262, row 254, so
// cell 254 * 512 + 262 = 130310, and PointOf turns that back.
int CellAt(Vec3 point) {
  const auto along = [](float value) {
    return static_cast<int>(std::round(value / kCellSize)) + kGridSide / 2;
  };
  return along(point.z) * kGridSide + along(point.x);
}

Vec3 PointOf(int cell) {
  return Vec3(cell % kGridSide - kGridSide / 2, 0, cell / kGridSide - kGridSide / 2) * kCellSize;
}

bool IsOnRim(int cell) {
  // Adding one wraps column 511 to 0 and turns 0 into 1, so a single test catches both edges.
  // Beyond them, neighbour indices would run into the next row.
  return (cell % kGridSide + 1) % kGridSide < 2 || (cell / kGridSide + 1) % kGridSide < 2;
}

}  // namespace

std::optional<Route> Navigator::Search(const Goal& goal) const {
  struct Node {
    Spot spot;
    float cost = std::numeric_limits<float>::max();
    int previous = -1;
  };
  // References to its elements survive insertion, which Search needs because it holds nodes while
  // probing new ones.
  std::unordered_map<int, Node> nodes;
  const auto nodeAt = [&](int cell) -> Node& {
    const auto [entry, isNew] = nodes.try_emplace(cell);
    if (isNew) entry->second.spot = Probe(PointOf(cell), goal);
    return entry->second;
  };

  using Candidate = std::pair<float, int>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  const int start = CellAt(view.PlayerPosition());
  nodeAt(start).cost = 0;
  open.emplace(0, start);

  while (!open.empty()) {
    const auto [cost, cell] = open.top();
    open.pop();
    const Node& node = nodeAt(cell);
    // A cheaper way was found after this entry was queued; old entries stay in the queue and are
    // skipped here.
    if (cost > node.cost) continue;
    if (IsOnRim(cell)) throw std::runtime_error("the level is not enclosed");
    if (node.spot.isGoal) {
      Route route{.target = node.spot.target};
      for (int at = cell; at != start; at = nodes[at].previous) {
        route.steps.push_back({PointOf(at), nodes[at].spot.obstacle});
        // The walk goes backwards, so the barrier left at the end is the one the player meets
        // first.
        if (nodes[at].spot.barrier != kNoEntity) route.barrier = nodes[at].spot.barrier;
      }
      std::ranges::reverse(route.steps);
      return route;
    }

    const auto isOpen = [&](int other) {
      return !nodeAt(other).spot.blocked && !nodeAt(other).spot.obstacle;
    };
    for (const int dz : {-kGridSide, 0, kGridSide}) {
      for (const int dx : {-1, 0, 1}) {
        const bool diagonal = dx != 0 && dz != 0;
        // Diagonals need both side cells open, or the player would catch on corners.
        if (diagonal && !(isOpen(cell + dx) && isOpen(cell + dz))) continue;
        Node& next = nodeAt(cell + dx + dz);
        const float total = cost + kCellSize * (diagonal ? std::sqrt(2.0f) : 1) + next.spot.toll;
        if (next.spot.blocked || total >= next.cost) continue;
        next.cost = total;
        next.previous = cell;
        open.emplace(total, cell + dx + dz);
      }
    }
  }
  return {};
}

Navigator::Spot Navigator::Probe(Vec3 point, const Goal& goal) const {
  Spot spot;
  for (const Ref<Collider> collider :
       App().physics().OverlapSphere(point + kUp * 0.5f, kClearance, view.landmarks)) {
    SceneObject& object = collider->object();
    // Comes first so that a wanted object is a goal even if it is solid or a portal.
    if (goal.isWanted && goal.isWanted(object)) {
      spot.target = object;
    } else if (object.tag == "portal") {
      spot.blocked = true;
    } else if (object.tag == "zone") {
      spot.toll += kZoneToll;
    } else if (!collider->trigger && !object.Find<RigidBody>()) {
      AddSolid(object, spot);
    }
  }
  spot.isGoal = !spot.blocked && (spot.target || (goal.isThere && spot.toll == 0 && goal.isThere(point)));
  return spot;
}

void Navigator::AddSolid(SceneObject& solid, Spot& spot) const {
  const Entity entity = GameView::EntityAt(solid);
  if (const Entity barrier = view.BarrierAt(solid); barrier != kNoEntity) {
    spot.toll += kBarrierToll;
    spot.barrier = barrier;
    spot.obstacle = solid;
  } else if (view.CanMine(entity)) {
    const float damage = static_cast<float>(view.pool.MineDamage.Get(view.game.PlayerEntity).Value);
    // 10 hit points at 4 damage take 3 swings, so the toll is 3.
    spot.toll += kTollPerSwing * std::ceil(view.pool.Hp.Get(entity).CurHp / damage);
    spot.obstacle = solid;
  } else {
    spot.blocked = true;
  }
}

}  // namespace Playtest
