/*
 * Groups the systems found beneath a scene object into a state and calls their operations in scene
 * order. Each state has one Data record with a list of systems per operation. Updates and one-time
 * calls go through the lists of all joined states, while entering and leaving use only the state's
 * own. Emptying a list is what marks a one-time call as done.
 */
#include "game/framework/game_state.h"

#include "game/framework/game_system.h"

namespace Tolvane {
namespace {

// An inactive object hides its whole subtree, even active children. The order of the result is the
// order in which the systems run.
void CollectSystems(const SceneObject& object, GameState::SystemList& systems) {
  if (!object.IsActive()) return;
  if (GameSystem* system = object.Find<GameSystem>()) systems.emplace_back(system);
  for (const auto& child : object.children()) CollectSystems(*child, systems);
}

}  // namespace

GameState::GameState(GameStateID id, SystemList systems) : ID(id), Systems(std::move(systems)) {
  PrepareCollections();
}

void GameState::PrepareCollections() {
  *data = {Systems, Systems, Systems, Systems, Systems};
  // No update reaches a system in the frame in which the scene starts.
  Tween::After(0, [data = data, systems = Systems] {
    // The callback holds the record and a copy of the systems, not the state itself, so it does
    // not depend on the state still existing.
    data->UpdatingSystems = data->LateUpdatingSystems = data->FixedUpdatingSystems = data->TickingSystems =
        systems;
  });
}

void GameState::JoinStates(const std::vector<GameState*>& statesInTheBegining,
                           const std::vector<GameState*>& statesInTheEnd) {
  // With A joined at the beginning and B at the end, the order becomes A, this state, B.
  states.insert(states.begin(), statesInTheBegining.begin(), statesInTheBegining.end());
  states.insert(states.end(), statesInTheEnd.begin(), statesInTheEnd.end());
}

void GameState::GameStart() { RunOnce(&Data::GameStartingSystems, &IGameSystem::OnGameStart); }
void GameState::Init() { RunOnce(&Data::InitingSystems, &IGameSystem::OnInit); }
void GameState::GameEnd() { RunOnce(&Data::GameEndingSystems, &IGameSystem::OnGameEnd); }

void GameState::EnterState(GameStateID id) {
  if (id != ID) return;
  // Comes before OnStateEnter so that systems are initialised by then. On a later entry the lists
  // are already empty and this does nothing.
  Init();
  Call(data->StateEnteringSystems, &IGameSystem::OnStateEnter);
}

void GameState::ExitState(GameStateID id) {
  if (id == ID) Call(data->StateExitingSystems, &IGameSystem::OnStateExit);
}

void GameState::Update() { Run(&Data::UpdatingSystems, &IGameSystem::OnUpdate); }
void GameState::LateUpdate() { Run(&Data::LateUpdatingSystems, &IGameSystem::OnLateUpdate); }
void GameState::FixedUpdate() { Run(&Data::FixedUpdatingSystems, &IGameSystem::OnFixedUpdate); }

void GameState::Call(const SystemList& list, Operation operation) {
  // By index: a state change from inside a call can empty the list.
  for (size_t i = 0; i < list.size(); ++i) (*list[i].*operation)();
}

void GameState::Run(SystemList Data::*list, Operation operation) {
  for (GameState* state : states) Call(*state->data.*list, operation);
}

// Clears the list in the joined state's own record, which others that join it also use. If two
// states join Shared, the first one entered initialises its systems and the second finds none
// left.
void GameState::RunOnce(SystemList Data::*list, Operation operation) {
  for (GameState* state : states) {
    Call(*state->data.*list, operation);
    (*state->data.*list).clear();
  }
}

std::shared_ptr<GameState> GameStateComponent::CreateState() {
  GameState::SystemList systems;
  CollectSystems(object(), systems);
  return state = std::make_shared<GameState>(id, std::move(systems));
}

void GameStateComponent::Describe(Members& members) {
  members("id", id);
  members("useAdditionalStates", useAdditionalStates);
  members("additionalStatesInTheBegining", additionalStatesInTheBegining);
  members("additionalStatesInTheEnd", additionalStatesInTheEnd);
}

}  // namespace Tolvane
