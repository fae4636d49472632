#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/game_config.h"
#include "game/data/game_data.h"
#include "game/data/player_data.h"
#include "game/framework/fsm_processor.h"
#include "game/framework/game_state.h"
#include "game/framework/singleton.h"

namespace Tolvane {

/// The scene's entry point. It gathers the systems, runs the installers, enters the launch states and then
/// passes each frame to the current state. It saves the game when the scene ends.
class Bootstrap final : public Singleton<Bootstrap> {
 public:
  using StateMachine = FSMProcessor<GameStateID, GameState>;

  Signal<> GamePreStartEvent;
  Signal<> GameStartEvent;
  Signal<> GameEndEvent;
  Signal<> SaveEvent;
  Signal<GameStateID> StateEnterEvent;
  Signal<GameStateID> StateExitEvent;

  // Filled during start-up, by Bootstrap, UIManager and the installers.
  const GameConfig* config = nullptr;
  /// By class name.
  std::map<std::string, Ref<GameSystem>> systems;
  /// For a field that several of these fit, the last one wins.
  std::vector<std::shared_ptr<Described>> itemsToInject;
  std::vector<GameStateID> launchStates;
  std::shared_ptr<StateMachine> fsm;

  Tolvane::PlayerData& PlayerData() const { return SceneObject::Required(playerData.get()); }
  Tolvane::GameData& GameData() const { return SceneObject::Required(gameData.get()); }

  /// The first item to inject of exactly that class. Throws when there is none.
  template <class T>
  std::shared_ptr<T> FirstItem() const {
    for (const auto& item : itemsToInject) {
      if (const Described& described = *item; typeid(described) == typeid(T)) {
        return std::static_pointer_cast<T>(item);
      }
    }
    ThrowMissing(typeid(T));
  }

  void SaveGame() { SaveEvent.Raise(); }
  /// A change asked for while a state is being entered completes inside that entry.
  void ChangeGameState(GameStateID id);
  void GameRestart(int sceneIndex);
  GameStateID GetCurrentGamestateID() const { return SceneObject::Required(currentState).ID; }
  GameStateID GetLastGamestateID() const { return SceneObject::Required(lastState).ID; }

  void Describe(Members& members) override;
  /// After UIManager has offered its screens.
  int ExecutionOrder() const override { return 500; }
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void CollectSystems();
  static void RunInstallers();

  std::shared_ptr<Tolvane::PlayerData> playerData;
  std::shared_ptr<Tolvane::GameData> gameData;
  GameState* currentState = nullptr;
  GameState* lastState = nullptr;
  bool started = false;
};

/// An item to inject that the scene or the content owns, and that outlives the start-up.
inline std::shared_ptr<Described> Borrowed(const Described& item) {
  return {std::shared_ptr<void>(), const_cast<Described*>(&item)};
}

}  // namespace Tolvane
