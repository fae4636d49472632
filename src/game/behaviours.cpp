/*
 * An empty registration, which leaves the registry it is given unchanged.
 */
#include "game/behaviours.h"

void RegisterGameBehaviours(Engine::Registry&) {}
