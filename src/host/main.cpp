#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "engine/application.h"
#include "game/behaviours.h"
#include "host/frame_pacer.h"
#include "host/screen.h"
#include "host/sdl_device.h"
#include "host/sdl_input.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kWindowSize{540, 960};

/// Takes over a path that SDL has made, or failed to.
fs::path TakePath(char* text, std::string_view what) {
  if (!text) throw std::runtime_error(fmt::format("there is no {} ({})", what, SDL_GetError()));
  const fs::path path = text;
  SDL_free(text);
  return path;
}

/// Beside the program, or in the source tree above the build folder.
fs::path FindContent() {
  const fs::path program = TakePath(SDL_GetBasePath(), "program folder");
  for (fs::path folder = program;; folder = folder.parent_path()) {
    if (fs::exists(folder / "content/settings.json")) return folder / "content";
    if (!folder.has_relative_path()) {
      throw std::runtime_error("there is no content folder above " + program.string());
    }
  }
}

/// Keeps a second copy of the game from overwriting this one's save. The lock is let go when the process
/// ends, however it ends, so its descriptor is left open on purpose.
void HoldDataFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) throw std::runtime_error("the game is already running on " + folder.string());
  throw std::system_error(errno, std::generic_category(), folder.string() + " cannot be held");
}

/// False when the player, or a signal, has asked to quit.
bool HandleEvents(const Window& window, Engine::Application& application, bool& hasFocus) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    TranslateInput(event, window.PointSize(), window.PixelSize(), application.input);

    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
    if (change != (hasFocus ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED)) continue;
    hasFocus = !hasFocus;
    application.SetFocus(hasFocus);
  }
  return true;
}

void Play() {
  const fs::path folder = TakePath(SDL_GetPrefPath("Tolvane", "Miner"), "folder for the saved game");
  HoldDataFolder(folder);
  Engine::Content content({FindContent()});
  RegisterGameBehaviours(content.registry);
  Screen screen(kWindowSize, Window::Kind::OnScreen);
  SdlDevice device(screen.window);
  Engine::Preferences preferences(folder / "preferences.json");
  Engine::Application application(content, preferences, device, std::random_device()());
  application.Start();

  FramePacer pacer;
  bool hasFocus = true;
  while (true) {
    const float seconds = pacer.NextFrame(device.FrameRate());
    if (!HandleEvents(screen.window, application, hasFocus)) return;
    application.Frame(seconds);
    if (screen.window.IsMinimized()) continue;
    screen.Draw(application);
    screen.window.Present();
  }
}

}  // namespace
}  // namespace Host

int main(int, char**) try {
  Host::Play();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "miner: {}\n", error.what());
  return EXIT_FAILURE;
}
