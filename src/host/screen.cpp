/*
 * Draws a frame from two pictures, the world's and then the interface's, which is taken from the
 * same viewpoint. The interface's decals are handed to the world renderer as a callback, and its
 * on-screen part goes over the finished world.
 */
#include "host/screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/graphics.h"
#include "engine/ui/ui.h"

namespace Host {

Screen::Screen(glm::ivec2 size, Window::Kind kind) : window("Miner", size, kind) {}

DrawCounts Screen::Draw(Engine::Application& application) {
  const glm::ivec2 size = window.PixelSize();
  const Engine::Picture& picture = application.graphics().TakePicture();
  const Engine::UiPicture& uiPicture = application.ui().TakePicture(picture.viewpoint);
  const Engine::Mat4 worldToClip = picture.viewpoint.WorldToClip(static_cast<float>(size.x) / size.y);

  // Comes before both ui.Draw() calls, whose counts add up from here.
  ui.Begin(uiPicture, size);
  const auto drawDecals = [&] { ui.Draw(uiPicture.inWorld, worldToClip); };
  const DrawCounts counts = world.Draw(picture, size, std::ref(drawDecals));
  // The scale flattens depth, so that a tilted graphic is not clipped.
  ui.Draw(uiPicture.onScreen, glm::scale(glm::ortho<float>(0, size.x, 0, size.y), {1, 1, 0}));
  return {counts.calls + ui.counts().calls, counts.triangles + ui.counts().triangles};
}

Screenshot Screen::Capture(Engine::Application& application) {
  Draw(application);
  return window.Capture();
}

}  // namespace Host
