#include "host/window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Host {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr int kLowestRefreshRate = 60;   // also stands in for one that is unknown
constexpr float kMostOfDisplay = 0.92f;  // of its height; the rest is for the title bar

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0 || display.h >= size.y) return size;
  return glm::vec2(size) * (kMostOfDisplay * display.h / size.y);
}

/// A software rasteriser takes and frees megabytes every frame. Were they handed back to the system each
/// time, faulting them in again would take a third of the frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

Window::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody reads the quit event that they would send
  }
  // Wayland cannot work without this folder, and if it is tried it prints a complaint of its own.
  if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR")) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  // Without a display SDL falls back on a driver that shows nothing, which only suits those who asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const char* title, glm::ivec2 size, Kind kind) : video(kind) {
  KeepFreedMemory();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const bool onScreen = kind == Kind::OnScreen;
  if (onScreen) size = FitToDisplay(size);
  const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | flags));
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("OpenGL ES 3 is not available");
  if (!onScreen) return;
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::PointSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
  return std::max(mode.refresh_rate, kLowestRefreshRate);
}

Screenshot Window::Capture() const {
  const glm::ivec2 size = PixelSize();
  Screenshot shot{size, std::vector<glm::u8vec4>(static_cast<size_t>(size.x) * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  const auto row = [&](int y) { return shot.pixels.begin() + y * size.x; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (glm::u8vec4& pixel : shot.pixels) pixel.a = 255;
  return shot;
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace Host

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver stays loaded, or the leak checker would take its global tables for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
// SDL does not shut the message bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus"; }
#endif
