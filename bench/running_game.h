#pragma once

#include "game/framework/bootstrap.h"
#include "support/recording_device.h"

/// Saves that the automatic player has made. Each takes a few seconds to make, the first time.
const std::string& LateMineSave();
const std::string& FinishedGameSave();
/// Just after that level's opening cutscene, with every deposit standing.
std::string FreshLevelSave(int level);

/// The shipped game, loaded from nothing and started from a save.
struct RunningGame {
  static constexpr float kFrameTime = 1.0f / 60;
  static constexpr glm::ivec2 kScreenSize{540, 960};

  explicit RunningGame(const std::string& save, Preferences store = {});
  ~RunningGame();

  void Run(float seconds);
  /// Puts the player, unable to die, among the most enemies and helpers that the level has in one place.
  void EnterTheCrowd();
  /// One frame of running round in a small circle.
  void RunRound();

  static GameData& game() { return Bootstrap::Instance()->GameData(); }

  Log::Sink outerSink;
  Content content;
  Preferences preferences;
  RecordingDevice device;
  std::optional<Application> app;
};
