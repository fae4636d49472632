#include "game/behaviours.h"

void RegisterProgression(Engine::Registry&) {}
