/*
 * Starts the scene, switches its game states and saves when it ends. Start-up fills itemsToInject
 * and systems, lets the installers work on them, and only then looks up the shared records and
 * enters the launch states. After that the physics, frame and late-frame calls go to currentState,
 * and do nothing while there is none.
 */
#include "game/framework/bootstrap.h"

#include <algorithm>

#include "game/framework/game_system.h"
#include "game/framework/installers.h"

namespace Tolvane {

void Bootstrap::Describe(Members& members) {
  members("config", config);
  members.Operation("GameRestart", [this](int sceneIndex) { GameRestart(sceneIndex); });
}

void Bootstrap::OnFirstFrame() {
  itemsToInject.push_back(Borrowed(SceneObject::Required(config)));
  itemsToInject.push_back(std::make_shared<Tolvane::GameData>());
  CollectSystems();
  RunInstallers();
  // Looked up after the installers because the player data is not made here, and FirstItem throws
  // if nobody has supplied it.
  gameData = FirstItem<Tolvane::GameData>();
  playerData = FirstItem<Tolvane::PlayerData>();
  // A scene that ends during the opening cutscene must not send the player back to the first level.
  gameData->LevelToInit = playerData->CurrentLevel;

  GamePreStartEvent.Raise();
  GameStartEvent.Raise();
  for (size_t i = 0; i < launchStates.size(); ++i) ChangeGameState(launchStates[i]);
  started = true;
}

void Bootstrap::CollectSystems() {
  for (const Ref<GameSystem> ref : FindAllInScene<GameSystem>()) {
    const GameSystem& system = *ref;
    const std::string name = ClassName(typeid(system));
    if (!systems.emplace(name, ref).second) throw std::runtime_error("the scene has a second " + name);
  }
}

void Bootstrap::RunInstallers() {
  std::vector<Ref<Installer>> installers = FindAllInScene<Installer>();
  // Stable, so installers of equal order keep the order in which the scene search found them.
  std::ranges::stable_sort(installers, {}, [](Ref<Installer> installer) { return installer->Order(); });
  for (const Ref<Installer> installer : installers) installer->Process();
}

void Bootstrap::ChangeGameState(GameStateID id) {
  if (currentState) {
    StateExitEvent.Raise(currentState->ID);
    lastState = currentState;
  }
  SceneObject::Required(fsm.get()).ChangeState(id);
  StateEnterEvent.Raise(id);
  // Read back from the machine instead of taken from `id`: if entering A triggers a change to B,
  // the outer call must also end on B.
  currentState = fsm->CurrentState();
}

void Bootstrap::GameRestart(int sceneIndex) {
  GameEndEvent.Raise();
  SaveGame();
  App().LoadScene(sceneIndex);
}

void Bootstrap::OnPhysicsStep() {
  if (currentState) currentState->FixedUpdate();
}

void Bootstrap::OnFrame() {
  if (currentState) currentState->Update();
}

void Bootstrap::OnLateFrame() {
  if (currentState) currentState->LateUpdate();
}

void Bootstrap::OnDestroy() {
  // A start-up that failed half way has nothing worth saving.
  if (!started) return;
  playerData->CurrentLevel = gameData->LevelToInit;
  SaveGame();
  gameData->DestroyWorlds();
}

}  // namespace Tolvane
