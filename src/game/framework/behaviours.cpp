/*
 * Registers the framework's scene components with the registry in one call: the core and screen
 * classes, the installers, the debugging aids and the collision listeners.
 */
#include "game/behaviours.h"
#include "game/framework/collision_listeners.h"
#include "game/framework/debug_views.h"
#include "game/framework/installers.h"
#include "game/framework/ui_screen.h"

void RegisterFramework(Registry& registry) {
  registry.Add<Bootstrap, GameStateComponent, UIManager, UIScreen, GameConfig>();
  registry.Add<GameStateInstaller, PlayerDataInstaller, InjectionsInstaller, CameraInstaller>();
  registry.Add<DatasDrawer, PlayerDataDrawer, GameDataDrawer, Screenshoter>();
  registry.Add<CollisionListener, CollisionListener2D>();
}
