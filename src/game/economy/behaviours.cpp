#include "game/behaviours.h"

void RegisterEconomy(Engine::Registry&) {}
