#pragma once

#include "engine/host.h"
#include "host/window.h"

namespace Host {

/// The machine that the player sits at, or holds.
class SdlDevice final : public Engine::Device {
 public:
  explicit SdlDevice(const Window& window);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  glm::ivec2 ScreenSize() const override { return window.PixelSize(); }
  double Now() const override;
  bool IsIOS() const override;
  void Pulse() override;
  void OpenLink(const std::string& url) override;
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void LockCursor() override;

  /// What the game asked for, or else the display's own.
  int FrameRate() const { return targetFrameRate > 0 ? targetFrameRate : window.RefreshRate(); }

 private:
  const Window& window;
  SDL_Haptic* motor = nullptr;  // most desktops have none
  int targetFrameRate = 0;
};

}  // namespace Host
