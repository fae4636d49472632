#include "host/screen.h"

#include "engine/graphics/graphics.h"

namespace Host {

Screen::Screen(glm::ivec2 size, Window::Kind kind) : window("Miner", size, kind) {}

DrawCounts Screen::Draw(Engine::Application& application) {
  DrawCounts counts = world.Draw(application.graphics().TakePicture(), window.PixelSize());
  return counts;
}

Screenshot Screen::Capture(Engine::Application& application) {
  Draw(application);
  return window.Capture();
}

}  // namespace Host
