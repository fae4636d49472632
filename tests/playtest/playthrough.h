#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "playtest/photographer.h"

namespace Playtest {

/// A place in the game's two chains of missions, both counted from 0.
struct Milestone {
  int level = 0;
  int mission = 0;
};

struct Options {
  uint64_t seed = 1;
  std::optional<std::filesystem::path> shots;
  std::optional<Milestone> stopAt;
  int restarts = 0;
  int monkeyFrames = 0;
  /// Prints a line for each mission.
  bool verbose = false;
};

struct Report {
  bool finished = false;
  /// Why the playthrough was given up; empty if it was not.
  std::string failure;
  std::array<int, PlayerData::kLevelCount> missions{};
  std::array<double, PlayerData::kLevelCount> gameSeconds{};
  double longestMissionSeconds = 0;
  int errors = 0;
  int restarts = 0;
  uint64_t stateHash = 0;
};

/// One new game on the shipped content, played to its end without a window.
class Playthrough {
 public:
  explicit Playthrough(Options options);
  ~Playthrough();

  /// Quits in order at the end, so that `preferences` holds the last save.
  Report Run();

  Preferences preferences;

 private:
  void Step();
  void FollowScene();
  void FollowMissions(float frameTime);
  void CheckHealth() const;
  bool IsRestartDue();
  void Restart();
  /// Opens the windows that the game can be finished without, for the photographer.
  void TourServices();
  bool IsOver() const;
  std::string Whereabouts() const;

  const Options options;
  Report report;
  Log::Sink outerSink;
  Content content;
  RecordingDevice device;
  RandomStream random;
  Monkey monkey;
  std::optional<Photographer> photographer;
  std::optional<Application> app;

  /// Of the scene that `autoPlayer` was made for.
  Ref<Bootstrap> scene;
  std::optional<AutoPlayer> autoPlayer;
  std::array<int, PlayerData::kLevelCount> chainLengths{};
  std::string missionName;
  double missionSeconds = 0;
};

}  // namespace Playtest
