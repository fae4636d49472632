#pragma once

#include <SDL.h>

#include "engine/host.h"

namespace Host {

/// Tells `input` of a finger, mouse or key event, and passes over any other. The sizes are the window's.
void TranslateInput(const SDL_Event& event, glm::vec2 pointSize, glm::vec2 pixelSize, Engine::Input& input);

}  // namespace Host
