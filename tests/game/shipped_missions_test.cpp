// The rules for a level's missions, and for its walls as the pointer and the bullets meet them.

#include <deque>

#include "engine/physics/physics.h"
#include "game/presentation/animation_view.h"
#include "game/progression/smith_and_gate.h"
#include "game/shipped_test.h"
#include "game/world/trigger_views.h"

namespace {

/// Missing in the second level.
Ref<SceneObject> Gate() {
  return FetchField<Ref<SceneObject>>(GetInScene<DoorOpenSequenceSystem>(), "doorCollider");
}

/// What a mover finds in its way however much has been mined, bombed, built and unlocked.
class Walls {
 public:
  /// With a tag, only what bears it counts.
  explicit Walls(LayerMask layers, std::string tag = "") : layers(layers), tag(std::move(tag)) {
    // Making a Walls changes the running scene and does not change it back, so a level must be
    // playing first, and whatever the test does later sees the obstacles gone.
    for (const Ref<ObstacleOwnerView> owner : FindAllInScene<ObstacleOwnerView>()) {
      for (const Ref<Collider> obstacle : owner->Obstacles) obstacle->object().SetActive(false);
    }
    if (Gate()) Gate()->SetActive(false);
  }

  /// Null where there is none. Round things do not count: a walker slides past them, and so may a bullet.
  const SceneObject* At(Vec3 point) const {
    constexpr float kClearance = 0.1f;
    // A small sphere instead of a point, so that steps along a line can cover it without gaps.
    for (const Ref<Collider> collider : App().physics().OverlapSphere(point, kClearance, layers)) {
      const SceneObject& object = collider->object();
      if (!tag.empty() && object.tag != tag) continue;
      // Triggers block nobody. An object with an AnimationView is passed over as well: targets
      // bear one, and they are not part of the fixed walls.
      if (!collider->trigger && collider->shape == Collider::Shape::Box && !object.Find<AnimationView>()) {
        return &object;
      }
    }
    return nullptr;
  }

  /// The first on the straight line between two places on the ground.
  const SceneObject* Between(Vec3 from, Vec3 to) const {
    // Twice the clearance used by At, so that the spheres of neighbouring steps touch and a thin
    // wall cannot slip between them. Change the two together.
    constexpr float kStride = 0.2f;
    // If both places are the same, the distance is 0 and the loop does not start, so a vector of
    // length zero is never normalized.
    for (float along = 0; along < glm::distance(from, to); along += kStride) {
      if (const SceneObject* wall = At(from + glm::normalize(to - from) * along + kUp * 0.5f)) return wall;
    }
    return nullptr;
  }

 private:
  LayerMask layers;
  std::string tag;
};

/// The cells that can be reached from the origin, at one height.
class Floor {
 public:
  // Fills outward from the origin and asks `walls` once for each cell that it comes to. The
  // answers are kept in `isOpen`, so `walls` need not outlive the constructor. The origin must be
  // open ground, or the fill ends at its first cell.
  Floor(const Walls& walls, float height) : isOpen(kSide * kSide) {
    // Kept apart from `isOpen`, because a wall is seen without being open and should not be tested
    // again from each side.
    std::vector<bool> isSeen(isOpen.size());
    // Stops at the first leak as well. `isOpen` is then incomplete, so Walk gives useful lengths
    // only when there is no leak.
    for (std::vector<int> next{CellAt(kZero)}; !next.empty() && !leak;) {
      const int cell = next.back();
      next.pop_back();
      if (isSeen[cell]) continue;
      isSeen[cell] = true;
      // The reverse of CellAt. The origin is cell 100 * 200 + 100 = 20100, which gives 20100 % 200
      // - 100 = 0 and 20100 / 200 - 100 = 0.
      const Vec3 point(cell % kSide - kSide / 2, height, cell / kSide - kSide / 2);
      if (walls.At(point)) continue;
      isOpen[cell] = true;
      // The fill ends one cell short of the upper edge, at 99 from the middle. Cells whose
      // neighbours are visited thus lie at 98 or less, and no index can leave the grid or wrap
      // round to the next row.
      if (std::max(std::abs(point.x), std::abs(point.z)) >= kSide / 2 - 1) leak = point;
      // Four neighbours and no diagonals, so the fill cannot slip out where two walls meet only at
      // their corners.
      next.insert(next.end(), {cell - kSide, cell + kSide, cell - 1, cell + 1});
    }
  }

  /// The length of the shortest walk; infinite when there is none.
  float Walk(Vec3 from, Vec3 to) {
    // The lengths from one start are worked out once and kept, because the tests ask about the
    // spawn point for each mission. An empty vector means that the start is new. Both places must
    // lie on the grid.
    std::vector<float>& lengths = walksFrom[CellAt(from)];
    if (lengths.empty()) lengths = Spread(CellAt(from));
    return lengths[CellAt(to)];
  }

  /// Where the open ground runs off the map, if it does.
  std::optional<Vec3> leak;

 private:
  // Cells are one unit wide and run from -100 to 99 along x and z.
  static constexpr int kSide = 200;

  // Rounds to the nearest cell and ignores the height. For x = 3.4 and z = -2.6 it gives (-3 +
  // 100) * 200 + 3 + 100 = 19503.
  static int CellAt(Vec3 point) {
    return (std::lround(point.z) + kSide / 2) * kSide + std::lround(point.x) + kSide / 2;
  }

  // Spreads from the start and puts a cell back in the queue whenever a shorter way to it turns
  // up. That is needed since steps differ in length, so the first way found need not be the
  // shortest. It ends because each return to the queue has made a length smaller. Cells that are
  // not reached stay infinite.
  std::vector<float> Spread(int start) const {
    std::vector<float> lengths(isOpen.size(), INFINITY);
    lengths[start] = 0;
    for (std::deque<int> next{start}; !next.empty(); next.pop_front()) {
      const int cell = next.front();
      for (const int dz : {-kSide, 0, kSide}) {
        for (const int dx : {-1, 0, 1}) {
          const int other = cell + dz + dx;
          // A diagonal step costs about the square root of 2. Going 3 cells along one axis and 4
          // along the other takes three diagonals and one straight step: 3 * 1.4 + 1 = 5.2.
          const float length = lengths[cell] + (dz && dx ? 1.4f : 1);
          // Also drops the step that goes nowhere, as it would add 1 to the cell's own length.
          if (!isOpen[other] || length >= lengths[other]) continue;
          lengths[other] = length;
          next.push_back(other);
        }
      }
    }
    return lengths;
  }

  // False both for walls and for ground that the fill did not reach. Only the constructor writes
  // it, which is why the kept walks stay valid.
  std::vector<bool> isOpen;
  std::map<int, std::vector<float>> walksFrom;
};

/// The type of the building nearest to `place`, unless the gate is nearer still.
std::string_view LandmarkNear(const SceneObject& place) {
  // Sorted by distance, so the first entry is the nearest. The gate is used without a null check,
  // so this works only in a level that has one.
  std::map<float, std::string_view> byDistance{{glm::distance(Gate()->position(), place.position()), "GATE"}};
  for (const Ref<BuildingView> building : FindAllInScene<BuildingView>()) {
    byDistance.emplace(glm::distance(building->object().position(), place.position()),
                       EnumName(building->BuildingType));
  }
  return byDistance.begin()->second;
}

// Puts a mission into the words used in the table below. The first kind of view found decides, and
// the text must match the table to the letter.
std::string GoalOf(const SceneObject& mission) {
  using fmt::format;
  if (const auto* m = mission.Find<MissionMine>()) {
    return format("have {} {}", m->Count, EnumName(m->ResType));
  }
  if (const auto* m = mission.Find<MissionUp>()) {
    return format("upgrade {} {}", EnumName(m->UpType), m->Level);
  }
  if (const auto* m = mission.Find<MissionGetTo>()) {
    return format("reach {}", LandmarkNear(*m->Waypoints.back()));
  }
  if (const auto* m = mission.Find<MissionArtefactPick>()) return format("find {}", EnumName(m->ResType));
  if (const auto* m = mission.Find<MissionDestroyEnemies>()) {
    return format("kill {}", m->EnemiesToDestroyCount);
  }
  if (const auto* m = mission.Find<MissionDestroySpecificEntities>()) {
    // The first entity stands for the whole group, so its place decides the landmark.
    return format("clear near {}", LandmarkNear(m->BaseViews.at(0)->object()));
  }
  if (const auto* m = mission.Find<MissionConvert>()) {
    return format("make {} {}", m->Count, EnumName(m->ConvertToResType));
  }
  if (const auto* m = mission.Find<MissionArtefactDeliver>()) {
    return format("bring {} to {}", EnumName(m->ResType), EnumName(m->BuildingType));
  }
  if (const auto* m = mission.Find<MissionBuild>()) {
    const SceneObject& building = m->BaseView->object();
    const auto* group = building.Find<GameObjectsOwnerView>();
    // A building counts as the last when it has the owner view but nothing in it. Without the view
    // it is an ordinary one, which is how "build DECOR" and "build last DECOR" are told apart.
    return format("build {}{}", group && group->GameObjects.empty() ? "last " : "",
                  EnumName(building.Get<BuildingView>().BuildingType));
  }
  // Matches no entry in the table, so a mission of an unknown kind fails the comparison.
  return "none";
}

using ShippedMissionsTest = ShippedTest;

TEST_F(ShippedMissionsTest, TheFirstLevelsChainIsTheOneThatMissionTypeNames) {
  Play();
  using enum MissionType;
  const std::map<MissionType, std::string> goals{{GET_TO_BLACKSMITH, "reach SMITH"},
                                                 {DESTROY_STONES_NEAR_BLACKSMITH, "clear near SMITH"},
                                                 {BUY_BLACKSMITH, "build SMITH"},
                                                 {MINE_20_ORE, "have 20 IRON_ORE"},
                                                 {UPGRADE_PICKAXE_TO_3, "upgrade MINE 3"},
                                                 {GET_TO_GRINDER, "reach GRINDER"},
                                                 {BUY_GRINDER, "build GRINDER"},
                                                 {DESTROY_STONES_IN_PASSAGE, "clear near PILLAR"},
                                                 {GRIND_10_STONE, "make 10 SMOOTH_STONE"},
                                                 {BUY_PILLAR, "build PILLAR"},
                                                 {FIND_HAMMER, "find HAMMER"},
                                                 {DELIVER_HAMMER_TO_SMITH, "bring HAMMER to SMITH"},
                                                 {MINE_40_ORE, "have 40 IRON_ORE"},
                                                 {UPGRADE_PICKAXE_TO_4, "upgrade MINE 4"},
                                                 {MINE_60_ORE, "have 60 IRON_ORE"},
                                                 {UPGRADE_PICKAXE_TO_5, "upgrade MINE 5"},
                                                 {BUY_SMELTER, "build SMELTER"},
                                                 {SMELT_1_ORE, "make 1 IRON_INGOT"},
                                                 {BUY_HELPER_HOUSE_1, "build HELPER_HOUSE"},
                                                 {SMELT_40_ORE, "make 40 IRON_INGOT"},
                                                 {UPGRADE_PICKAXE_TO_6, "upgrade MINE 6"},
                                                 {FIND_GRINDER_WHEEL, "find GRINDER_WHEEL"},
                                                 {DELIVER_GRINDER_WHEEL, "bring GRINDER_WHEEL to SMITH"},
                                                 {BUY_DECOR_1, "build DECOR"},
                                                 {UPGRADE_PICKAXE_TO_7, "upgrade MINE 7"},
                                                 {BUY_TRAINER_HOUSE, "build TRAINER"},
                                                 {KILL_1_ORC, "kill 1"},
                                                 {UPGRADE_ATTACK_2, "upgrade ATTACK 2"},
                                                 {FIND_DUMMY, "find DUMMY"},
                                                 {DELIVER_DUMMY, "bring DUMMY to TRAINER"},
                                                 {UPGRADE_PICKAXE_TO_8, "upgrade MINE 8"},
                                                 {BUY_HELPER_HOUSE_2, "build HELPER_HOUSE"},
                                                 {UPGRADE_ATTACK_SPEED_2, "upgrade ATTACK_SPEED 2"},
                                                 {BUY_ALL_DECOR, "build last DECOR"},
                                                 {UPGRADE_HEALTH_2, "upgrade HP 2"},
                                                 {FIND_ANVIL, "find ANVIL"},
                                                 {DELIVER_ANVIL, "bring ANVIL to SMITH"},
                                                 {UPGRADE_PICKAXE_TO_9, "upgrade MINE 9"},
                                                 {GET_SUPER_PICKAXE, "find MAX_PICK"},
                                                 {REACH_GATES, "reach GATE"},
                                                 {BUY_THE_KEY, "have 1 KEY"},
                                                 {UNLOCK_THE_GATES, "reach GATE"}};
  const auto chain = FindAllInScene<MissionMono>();
  // Must stop the test, because the loop below uses each MissionType as an index into the chain.
  ASSERT_EQ(chain.size(), EnumValues<MissionType>().size());
  for (const MissionType type : EnumValues<MissionType>()) {
    // The order of missions in the scene has to be the order of the enum. Moving one without the
    // other makes every mission between the two places fail.
    const SceneObject& mission = chain[static_cast<int>(type)]->object();
    EXPECT_EQ(GoalOf(mission), goals.at(type)) << mission.Path() << " is " << EnumName(type);
  }
}

}  // namespace

TEST_P(ShippedLevelTest, EachMissionShowsItselfAndLeadsToAGoalInItsLevel) {
  constexpr float kAtTheGoal = 3;
  std::map<ResType, const SceneObject*> artefacts;
  for (const Ref<LootableView> loot : AllIn<LootableView>(level)) artefacts[loot->resType] = &loot->object();

  for (const Ref<MissionMono> ref : AllIn<MissionMono>(level)) {
    const SceneObject& mission = ref->object();
    Require(mission.IsActive() && !mission.name.empty() && ref->Sprite, mission,
            "it needs a text and an icon");
    // Goes on to the next mission on failure, since the checks below read the last waypoint.
    if (!Require(ref->HasArrow && !ref->Waypoints.empty(), mission, "it needs a pointer and a waypoint")) {
      continue;
    }

    const auto leadsTo = [&](const SceneObject* goal) {
      // Only the last waypoint is compared, as the ones before it just show the way. A null goal
      // fails here, so callers may pass on whatever their lookup gave.
      Require(goal && IsWithin(kAtTheGoal, goal->position(), ref->Waypoints.back()->position()), mission,
              "its goal must stand in the level, at the last waypoint");
    };
    // The player has to step into the zone, so the pointer must end there and not at the building.
    const auto leadsToZone = [&](const BuildingView* building) {
      leadsTo(building ? &building->ZoneView->object() : nullptr);
    };
    if (const auto* m = mission.Find<MissionBuild>()) leadsToZone(m->BaseView->object().Find<BuildingView>());
    if (const auto* m = mission.Find<MissionConvert>()) {
      leadsToZone(m->BaseView->object().Find<BuildingView>());
      Require(m->BaseView->object().Get<ConverterView>().Out.Type == m->ConvertToResType, mission,
              "its converter makes something else");
    }
    if (const auto* m = mission.Find<MissionArtefactDeliver>()) {
      leadsToZone(BuildingOf(m->BuildingType));
      Require(std::ranges::count(config().ArtefactReqs.at(m->BuildingType), m->ResType), mission,
              "that shop does not take it");
    }
    if (const auto* m = mission.Find<MissionArtefactPick>()) {
      // The index operator gives null for an artefact that the level lacks, and `leadsTo` reports
      // that.
      leadsTo(artefacts[m->ResType]);
      const auto shop = config().ArtefactToBuilding.find(m->ResType);
      Require(shop != config().ArtefactToBuilding.end() && BuildingOf(shop->second), mission,
              "ArtefactToBuilding must name a building of this level");
    }
    if (const auto* m = mission.Find<MissionUp>()) {
      // The shop at which it ends looks for the artefact in its own stock.
      const auto& needs = config().PlayerUpsArtefactsCosts.at(m->UpType);
      // Only a level that needs an artefact ties the mission to a shop. For other levels the last
      // waypoint is not checked here.
      if (needs.contains(m->Level)) {
        leadsToZone(BuildingOf(config().ArtefactToBuilding.at(needs.at(m->Level))));
      }
    }
  }
}

// The pointer aims straight at a waypoint, moves on only when the player is there, and falls back to the
// first when the player strays, dies or starts again. So a route must serve from two places: where the
// mission before it ends, and the spawn point.
TEST_P(ShippedLevelTest, ThePointerLeadsRoundTheWallsAndNeverAstray) {
  Play(GetParam());
  constexpr float kInSight = 8, kLongestDetour = 16;
  // Uses the layers that the player collides with and no tag, so all that can stop a walker
  // counts.
  const Walls walls(content.LayersTouching(game().PlayerView->object().layer));
  Floor floor(walls, 0.5f);
  // Ends the test, because after a leak the floor is only partly filled and the walks below would
  // mean nothing.
  ASSERT_FALSE(floor.leak) << level.Path() << ": the player can walk out of it";

  const Vec3 spawn = game().SceneLevelView->PlayerSP->position();
  // Begins with the spawn point, which therefore serves as the place before the first mission. Its
  // last entry is where the mission before ended.
  std::vector<Vec3> visited{spawn};
  for (const Ref<MissionMono> mission : AllIn<MissionMono>(level)) {
    const auto& points = mission->Waypoints;
    // The test above reports a mission without waypoints; here it is skipped, since there is no
    // first or last one to read.
    if (points.empty()) continue;
    for (size_t i = 1; i < points.size(); ++i) {
      if (const SceneObject* wall = walls.Between(points[i - 1]->position(), points[i]->position())) {
        Require(false, *mission,
                fmt::format("{} stands between {} and {}", wall->Path(), points[i - 1]->Path(),
                            points[i]->Path()));
      }
    }

    const Vec3 first = points.front()->position(), goal = points.back()->position(),
               previous = visited.back();
    const auto showsFirst = [&](Vec3 place) {
      return IsWithin(kInSight, place, first) && !walls.Between(place, first);
    };
    // A first waypoint behind a wall is accepted if some place already visited lies within 8 units
    // of it with a clear view.
    Require(!walls.Between(previous, first) || std::ranges::any_of(visited, showsFirst), *mission,
            "its first waypoint lies behind a wall, in a place that the player has not seen");

    const auto checkDetour = [&](Vec3 from, Vec3 via, Vec3 to, std::string_view origin) {
      // The extra length of going by way of `via`: 10 + 12 against a direct 15 makes 7, which is
      // allowed. If a place cannot be reached the result is infinite or not a number, and both
      // fail the comparison below.
      const float detour = floor.Walk(from, via) + floor.Walk(via, to) - floor.Walk(from, to);
      Require(detour <= kLongestDetour, *mission,
              fmt::format("from {} it leads {:.0f} units astray", origin, detour));
    };
    checkDetour(previous, first, goal, "the end of the mission before");
    const auto* purchase = mission->object().Find<MissionMine>();
    if (mission->object().Find<MissionArtefactDeliver>() || (purchase && purchase->ResType == ResType::KEY)) {
      // A delivery may start at the artefact, and the key's errand at the gate, if the way passes the
      // shop.
      checkDetour(spawn, goal, first, "the spawn point");
    } else {
      checkDetour(spawn, first, goal, "the spawn point");
    }
    // Added only after the checks, so that a mission cannot count its own waypoints as places
    // already seen.
    for (const Ref<SceneObject> point : points) visited.push_back(point->position());
  }
}

TEST_P(ShippedLevelTest, WallsStopEveryBullet) {
  Play(GetParam());
  // Bullets are followed at the height at which the player's leave, so a wall has to reach that
  // high to stop them.
  const float height = game().PlayerView->object().Get<RangedDamagerView>().BulletSP->position().y;
  for (const Template bullet : {config().PlayerBulletTemplate, config().EnemyBulletTemplate}) {
    // Only objects tagged as walls count, on the layers that this bullet touches. Anything else in
    // its way is treated as open air.
    const Floor air(Walls(content.LayersTouching(BuildObjects(*bullet.document)->layer), "wall"), height);
    // The leak is read only for the message of a failed check, which is when it has a value.
    EXPECT_FALSE(air.leak) << level.Path() << ": " << bullet.document->name << " can fly out of it, to "
                           << testing::PrintToString(*air.leak);
  }
}
