/*
 * Serves the engine's requests to the machine through SDL and the system clock. The rumble motor
 * is opened once and stays null where there is none, so each use tests it.
 */
#include "host/sdl_device.h"

#include <chrono>
#include <string_view>

#include "engine/core/log.h"

namespace Host {
namespace {

constexpr float kPulseStrength = 0.5f;
constexpr Uint32 kPulseMilliseconds = 30;

}  // namespace

SdlDevice::SdlDevice(const Window& window) : window(window) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
  if (motor) SDL_HapticRumbleInit(motor);
}

// The motor is closed while its subsystem is still up.
SdlDevice::~SdlDevice() {
  if (motor) SDL_HapticClose(motor);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// Seconds since the Unix epoch. This clock can jump when the system's time is set.
double SdlDevice::Now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool SdlDevice::IsIOS() const { return std::string_view(SDL_GetPlatform()) == "iOS"; }

void SdlDevice::Pulse() {
  if (motor) SDL_HapticRumblePlay(motor, kPulseStrength, kPulseMilliseconds);
}

void SdlDevice::OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Engine::Log::Warning("cannot open {} ({})", url, SDL_GetError());
}

// Relative mode hides the cursor and goes on reporting motion at the window's edge.
void SdlDevice::LockCursor() { SDL_SetRelativeMouseMode(SDL_TRUE); }

}  // namespace Host
