#include "game/behaviours.h"
#include "game/creatures/movement.h"

void RegisterCreatures(Registry& registry) {
  registry.Add<JoystickInputSystem, TargetMoveSystem, ReachSystem, MoveApplySystem>();
}
