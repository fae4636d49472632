#pragma once

#include <vector>

#include "engine/ui/joystick.h"
#include "game/framework/game_system.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/world/base_view.h"

// What builds a level when the scene starts, in the order in which it runs. Both levels are in the one scene.

namespace Source::Scripts::inline System::inline CutScene {

/// Picks the level that the saved game is in, and hides them all until its cutscene is over.
class PreCutsceneLoadingSystem final : public GameSystem {
 public:
  void OnInit() override;
  void Describe(Members& members) override;

 private:
  std::vector<Ref<SceneLevelView>> levels;
};

}  // namespace Source::Scripts::inline System::inline CutScene

namespace Source::Scripts::inline System {

class EcsLoadingSystem final : public GameSystem {
 public:
  void OnInit() override;
};

}  // namespace Source::Scripts::inline System

/// Nothing may make an entity before this does: the player must be entity 0.
class PlayerLoadingSystem final : public GameSystem {
 public:
  void OnInit() override;
  void Describe(Members& members) override;

 private:
  Ref<PlayerView> playerView;
  Ref<CameraSwitcherView> cameraSwitcherView;
  Ref<Joystick> joystick;
};

/// Shows the level, and turns its active objects into entities in hierarchy order.
class LevelLoadingSystem final : public GameSystem {
 public:
  void OnInit() override;

 private:
  void LogFirstGameLaunch();
  /// An object that breaks a rule of the factory is a fault of the level's content, which ends the game.
  void InitLevelObject(BaseView& view);
};

namespace Source::Scripts::inline System::inline Move {

class DestroyDisabledLevelsSystem final : public GameSystem {
 public:
  void OnInit() override;
};

}  // namespace Source::Scripts::inline System::inline Move

class LastLoadingSystem final : public GameSystem {
 public:
  void OnInit() override;
};

namespace Source::Scripts::inline System::inline Util {

// Markers for the scene.
class LevelManager final : public Behaviour {};
class PlayerPrefManager final : public Behaviour {};

}  // namespace Source::Scripts::inline System::inline Util
