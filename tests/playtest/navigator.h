#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "playtest/game_view.h"

namespace Playtest {

struct Route {
  struct Step {
    Vec3 point;
    /// A deposit that has to be broken to get there.
    Ref<SceneObject> obstacle;
  };

  std::vector<Step> steps;
  /// What the route leads to, if that is a thing and not a place.
  Ref<SceneObject> target;
  /// The first cracked wall on the way, or building that has to be bought to get by.
  Entity barrier = kNoEntity;
};

/// Finds the quickest way from the player to something, digging where that is quicker than going round. It
/// feels the level out through the physics queries, on a grid of half units.
class Navigator {
 public:
  explicit Navigator(const GameView& view) : view(view) {}

  /// To the nearest collider for which `isWanted` holds.
  std::optional<Route> To(const std::function<bool(const SceneObject&)>& isWanted) const {
    return Search({isWanted, {}});
  }
  /// To the nearest open ground for which `isThere` holds.
  std::optional<Route> ToPlace(const std::function<bool(Vec3)>& isThere) const {
    return Search({{}, isThere});
  }

 private:
  struct Goal {
    std::function<bool(const SceneObject&)> isWanted;
    std::function<bool(Vec3)> isThere;
  };

  /// What lies at one point of the grid.
  struct Spot {
    bool blocked = false;
    bool isGoal = false;
    /// As so many units of walking.
    float toll = 0;
    Ref<SceneObject> obstacle, target;
    Entity barrier = kNoEntity;
  };

  std::optional<Route> Search(const Goal& goal) const;
  Spot Probe(Vec3 point, const Goal& goal) const;
  void AddSolid(SceneObject& solid, Spot& spot) const;

  const GameView& view;
};

}  // namespace Playtest
