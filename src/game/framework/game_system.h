#pragma once

#include <memory>

#include "game/data/game_config.h"
#include "game/data/game_data.h"
#include "game/data/player_data.h"
#include "game/world/pools.h"

namespace Tolvane {

class IGameSystem {
 public:
  /// Once, before any state is entered.
  virtual void OnGameStart() = 0;
  virtual void OnStateEnter() = 0;
  /// Once, on first entering a state that holds or joins the system.
  virtual void OnInit() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLateUpdate() = 0;
  /// In each physics step.
  virtual void OnFixedUpdate() = 0;
  virtual void OnCustomTick() = 0;
  virtual void OnStateExit() = 0;
  /// At Bootstrap::GameRestart().
  virtual void OnGameEnd() = 0;

 protected:
  ~IGameSystem() = default;
};

/// One concern of the game. A system is placed in the scene beneath a state's object, and runs in that order.
class GameSystem : public Behaviour, public IGameSystem {
 public:
  void OnGameStart() override {}
  void OnStateEnter() override {}
  void OnInit() override {}
  void OnUpdate() override {}
  void OnLateUpdate() override {}
  void OnFixedUpdate() override {}
  void OnCustomTick() override {}
  void OnStateExit() override {}
  void OnGameEnd() override {}

  /// A field listed here or in an override is given the screen or shared record that fits it at start-up.
  void Describe(Members& members) override;

 protected:
  Ecs::World& world() const { return *game->World; }
  Ecs::World& eventWorld() const { return *game->EventWorld; }
  Pools& pool() const { return SceneObject::Required(game->Pools.get()); }

  std::shared_ptr<PlayerData> player;
  const GameConfig* config = nullptr;
  std::shared_ptr<GameData> game;
};

template <class T>
class GameSystemWithScreen : public GameSystem {
 public:
  void Describe(Members& members) override {
    GameSystem::Describe(members);
    members("screen", screen);
  }

 protected:
  Ref<T> screen;
};

}  // namespace Tolvane
