#include "game/behaviours.h"

void RegisterCreatures(Engine::Registry&) {}
