/*
 * Declares the call that enters the engine's behaviours in a registry.
 */
#pragma once

#include "engine/content/registry.h"

namespace Engine {

void RegisterEngineBehaviours(Registry& registry);

}  // namespace Engine
