#pragma once

#include "engine/application.h"
#include "host/ui_renderer.h"
#include "host/window.h"
#include "host/world_renderer.h"

namespace Host {

/// Shows a running Application, in a window or, for tests and benchmarks, in memory:
///
///   Screen screen(device.ScreenSize());
///   screen.Capture(application).SavePng("shot.png");
///
/// There is one at a time. It may outlive the applications that it shows.
class Screen {
 public:
  explicit Screen(glm::ivec2 size, Window::Kind kind = Window::Kind::Offscreen);

  Window window;

  /// Draws the world and the interface, ready for the window to present them.
  DrawCounts Draw(Engine::Application& application);
  /// Draws, and returns the pixels.
  Screenshot Capture(Engine::Application& application);

 private:
  WorldRenderer world;
  UiRenderer ui;
};

}  // namespace Host
