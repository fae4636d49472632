/*
 * Answers the engine's questions to the device from plain fields, which a test can set beforehand,
 * and notes requests in other fields for it to check.
 */
#pragma once

#include <optional>

#include "engine/host.h"

/// A device that does nothing but remember what it was asked.
struct RecordingDevice final : Engine::Device {
  glm::ivec2 ScreenSize() const override { return screenSize; }
  double Now() const override { return now; }
  bool IsIOS() const override { return isIOS; }
  void Pulse() override { ++pulses; }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void LockCursor() override { cursorLocked = true; }

  glm::ivec2 screenSize{1080, 1920};
  // Stands still unless its owner moves it, as EngineTest::RunFrames does before each frame.
  double now = 1'800'000'000;
  bool isIOS = false;
  int pulses = 0;
  std::vector<std::string> links;
  std::optional<int> targetFrameRate;
  bool cursorLocked = false;
};
