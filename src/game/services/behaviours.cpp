#include "game/behaviours.h"

void RegisterServices(Engine::Registry&) {}
