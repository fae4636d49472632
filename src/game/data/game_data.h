#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"

namespace Engine {
class Joystick;
}

namespace Source::Scripts {
inline namespace System {
class Fabric;
inline namespace Util {
class Pools;
}
}  // namespace System
inline namespace Service {
class PositionService;
}
inline namespace View {
class PlayerView;
class SceneLevelView;
inline namespace Cam {
class CameraSwitcherView;
}
}  // namespace View
}  // namespace Source::Scripts

namespace Tolvane {

/// What the systems of one scene share. None of it is saved, and the loading systems fill most of it.
class GameData final : public Described {
 public:
  GameData();
  ~GameData() override;

  std::unique_ptr<Ecs::World> World;
  /// Each event is an entity of its own here, and lasts until DestroyEventSystem next runs.
  std::unique_ptr<Ecs::World> EventWorld;
  std::unique_ptr<System::Pools> Pools;
  std::unique_ptr<System::Fabric> Fabric;
  std::unique_ptr<Service::PositionService> PositionService;

  Entity PlayerEntity = 0;
  Ref<View::SceneLevelView> SceneLevelView;
  Ref<View::PlayerView> PlayerView;
  Ref<View::CameraSwitcherView> CameraSwitcherView;
  Ref<Engine::Joystick> Joystick;

  bool IsDoorTouched = false;
  /// The level that the next scene starts in.
  int LevelToInit = 0;

  bool BoostAttack = false;
  bool MoveSpeedActive = false;
  /// Seconds left.
  float BoostMoveSpeedTimer = 0;
  float BoostAttackTimer = 0;

  /// Sends one analytics event at once.
  void Event(const std::string& data);

  /// With the services that refer to them.
  void DestroyWorlds();
};

}  // namespace Tolvane
