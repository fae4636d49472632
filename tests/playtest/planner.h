#pragma once

#include <optional>
#include <string>

#include "playtest/navigator.h"

namespace Playtest {

/// The next thing to do: a walk, and what to do at its end.
struct Errand {
  enum class Kind {
    Wait,
    /// Walking into a deposit or an enemy is attacking it.
    Walk,
    /// To a trigger, which acts only on being entered: if nothing comes of that, step out and try again.
    Visit,
    Bomb
  };

  Kind kind = Kind::Wait;
  Route route;
  /// What to tap, if this opens a shop.
  Ref<Button> purchase;
  /// For the report of a playthrough that is stuck.
  std::string purpose;
};

/// Works back from the current mission to the first thing that can be done now: a building needs ingots,
/// which need ore, which lies that way. It remembers nothing, so it picks up wherever a restart or the monkey
/// left the game.
class Planner {
 public:
  explicit Planner(const GameView& view) : view(view), pool(view.pool), navigator(view) {}

  /// With `outmatched`, the player first buys what makes fights easier.
  Errand Next(bool outmatched);
  Errand StepAwayFrom(Vec3 point, float distance);

 private:
  using Plan = std::optional<Errand>;
  using Test = std::function<bool(Entity)>;

  Plan Pursue(const MissionMono& mission);
  Plan Leave();
  Plan Toughen();

  /// Until the player holds `count`.
  Plan Gather(ResType type, int count);
  Plan Harvest(ResType type);
  Plan Convert(Entity converter, int count);
  Plan Exchange(Entity exchanger, int count);
  Plan Build(Entity building);
  Plan Uncover(Entity building);
  Plan Upgrade(UpType type);
  Plan Shop(BuildingType type, Cost price, Ref<Button> button);
  Plan Fetch(ResType artefact);
  Plan Deliver(ResType artefact);
  Plan Destroy(const Test& isVictim);
  Plan Blast(Entity wall);
  Plan GoNear(Vec3 point, float distance);

  /// To the nearest collider with that tag, of an entity that passes the test.
  Plan Go(Errand::Kind kind, std::string_view tag, const Test& test);
  Plan VisitZone(Entity building);
  Plan Follow(Errand::Kind kind, std::optional<Route> route);
  Entity FindBuilding(const Test& test) const;
  Entity FindBuilding(BuildingType type) const;

  const GameView& view;
  const Pools& pool;
  Navigator navigator;
  /// The chain of needs that is being worked through.
  std::string purpose;
  Entity pillarAtHand = kNoEntity;
};

}  // namespace Playtest
