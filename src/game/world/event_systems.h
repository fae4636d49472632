#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System {

/// Ends the life of the one-frame events. Runs after everything that reads them.
class DestroyEventSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  template <class... T>
  void AddFilter();

  std::vector<std::pair<Ecs::Filter, Ecs::AnyPool*>> filtersPools;
};

/// The place to hang debugging systems on the world. It holds none.
class EcsDebugSystem final : public GameSystem {
 public:
  void OnInit() override { _systems.emplace(world()); }
  void OnUpdate() override {
    if (_systems) _systems->Run();
  }
  void OnDestroy() override { _systems.reset(); }

 private:
  std::optional<Ecs::Runner> _systems;
};

}  // namespace Source::Scripts::inline System
