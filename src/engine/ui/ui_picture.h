#pragma once

#include <variant>
#include <vector>

#include "engine/ui/area.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct UiDraw {
  std::variant<const Image*, const Text*> graphic;
  Area area;          // empty for an object without a Rect
  Mat4 transform{1};  // from the area's space to that of the list that holds the draw
  float density = 1;  // roughly, the pixels that one unit of the area takes on the screen
  float brightness = 1;
};

/// All that the host needs to draw one frame of the UI, from back to front. It points into the scene, so it
/// is drawn before the game moves on.
struct UiPicture {
  std::vector<UiDraw> inWorld;   // to be tested against the world's depth
  std::vector<UiDraw> onScreen;  // in pixels from the bottom left
  const Font* usualFont = nullptr;
};

}  // namespace Engine
