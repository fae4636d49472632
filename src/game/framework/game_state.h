#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace Tolvane {

class GameSystem;
class IGameSystem;

enum class GameStateID : int32_t { Loading, Game, Shared, StartCutscene, WheelOfFortune };

/// The systems that run together. A state can join the systems of others before or after its own.
class GameState {
 public:
  using SystemList = std::vector<Ref<GameSystem>>;

  GameState(GameStateID id, SystemList systems);
  GameState(const GameState&) = delete;

  const GameStateID ID;
  const SystemList Systems;

  const std::vector<GameState*>& StatesIncludingSubstates() const { return states; }
  /// One level deep: what those states join does not come along.
  void JoinStates(const std::vector<GameState*>& statesInTheBegining,
                  const std::vector<GameState*>& statesInTheEnd);

  // Each of these three reaches a system once in the scene, however many states join it.
  void GameStart();
  void Init();
  void GameEnd();

  // These two act only on this state's own id, and only on its own systems.
  void EnterState(GameStateID id);
  void ExitState(GameStateID id);

  void Update();
  void LateUpdate();
  void FixedUpdate();

 private:
  /// Who is due each operation. A system that does not override one gets the empty call.
  struct Data {
    SystemList GameStartingSystems, StateEnteringSystems, InitingSystems, StateExitingSystems,
        GameEndingSystems;
    SystemList UpdatingSystems, LateUpdatingSystems, FixedUpdatingSystems, TickingSystems;
  };
  using Operation = void (IGameSystem::*)();

  void PrepareCollections();
  static void Call(const SystemList& list, Operation operation);
  void Run(SystemList Data::*list, Operation operation);
  void RunOnce(SystemList Data::*list, Operation operation);

  std::vector<GameState*> states{this};
  std::shared_ptr<Data> data = std::make_shared<Data>();
};

/// Marks a state's object. The state holds the active systems on and beneath it, depth first.
class GameStateComponent final : public Behaviour {
 public:
  GameStateID ID() const { return id; }
  bool UseAdditionalStates() const { return useAdditionalStates; }
  const std::vector<GameStateID>& AdditionalStatesInTheBegining() const {
    return additionalStatesInTheBegining;
  }
  const std::vector<GameStateID>& AdditionalStatesInTheEnd() const { return additionalStatesInTheEnd; }

  std::shared_ptr<GameState> CreateState();
  std::shared_ptr<GameState> GetState() { return state ? state : CreateState(); }

  void Describe(Members& members) override;

 private:
  GameStateID id{};
  bool useAdditionalStates = false;
  std::vector<GameStateID> additionalStatesInTheBegining, additionalStatesInTheEnd;
  std::shared_ptr<GameState> state;
};

}  // namespace Tolvane
