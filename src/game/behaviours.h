#pragma once

#include "engine/content/registry.h"

/// Lets content name the game's classes.
void RegisterGameBehaviours(Engine::Registry& registry);
