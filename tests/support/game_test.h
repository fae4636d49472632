#pragma once

#include "game/framework/bootstrap.h"
#include "game/world/pools.h"
#include "support/engine_test.h"

/// Runs the real systems, player and HUD on a small level. The player starts at the origin, facing north.
class GameTest : public EngineTest {
 protected:
  GameTest();

  /// `objects` is the inside of a JSON list of the first level's objects, and `overrides` the inside of an
  /// "overrides" object for tests/content/fixtures/stage.json. The game starts from `save`.
  void StartLevel(std::string_view objects = "", std::string_view overrides = "");
  /// Starts again as after a kill: without the last save.
  void RestartAfterKill();

  /// Deflects the joystick with a finger; zero lifts the finger.
  void Steer(Vec2 direction);
  /// Steers in a straight line until the player is there, and stops. False if that takes too long.
  [[nodiscard]] bool WalkTo(Vec3 point, float seconds = 10);
  void PlacePlayer(Vec3 point) { At("Player").SetPosition(point); }

  static GameData& game() { return Bootstrap::Instance()->GameData(); }
  static PlayerData& player() { return Bootstrap::Instance()->PlayerData(); }
  static Pools& pool() { return *game().Pools; }
  Entity EntityAt(std::string_view path);
  /// What a start would load now.
  PlayerData Stored() const;

  static constexpr Entity kPlayer = 0;

  /// The shipped configuration under tests/content/fixtures/balance.json. A test may change it.
  GameConfig& config;
  /// A new game, with every key of its inventory and upgrades present.
  PlayerData save;

 private:
  bool fingerIsDown = false;
};
