#include "game/behaviours.h"

void RegisterSamples(Engine::Registry&) {}
