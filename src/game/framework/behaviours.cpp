#include "game/behaviours.h"
#include "game/framework/installers.h"
#include "game/framework/ui_screen.h"

void RegisterFramework(Registry& registry) {
  registry.Add<Bootstrap, GameStateComponent, UIManager, UIScreen, GameConfig>();
  registry.Add<GameStateInstaller, PlayerDataInstaller, InjectionsInstaller, CameraInstaller>();
}
