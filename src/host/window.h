#pragma once

#include <SDL.h>

#include <memory>

#include "host/screenshot.h"

namespace Host {

/// The window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// `size` is in points, of which a dense display makes more pixels. Throws when there is no display or no
  /// OpenGL ES 3.
  Window(const char* title, glm::ivec2 size, Kind kind);

  glm::ivec2 PixelSize() const;
  glm::ivec2 PointSize() const;
  /// In frames a second.
  int RefreshRate() const;
  bool IsMinimized() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }
  /// What has been drawn since the last Present().
  Screenshot Capture() const;
  void Present();

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace Host
