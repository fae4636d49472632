#pragma once

#include <filesystem>
#include <set>

#include "game/prelude.h"
#include "host/screen.h"

namespace Playtest {

/// Draws a numbered picture of each mission's start, each screen and the cutscenes.
class Photographer {
 public:
  Photographer(std::filesystem::path folder, glm::ivec2 size);

  enum class Clock { Real, Game };

  /// Takes the picture once `delay` seconds have let things settle; only once for each name. On the game's
  /// clock it waits out camera flights and ads.
  void Request(const std::string& name, float delay, Clock clock = Clock::Real);
  /// After each frame.
  void Watch(float frameTime);

 private:
  struct Shot {
    std::string name;
    float delay;
    Clock clock;
  };

  void WatchScreens();

  std::filesystem::path folder;
  Host::Screen screen;
  std::set<std::string> requested, seenButtons;
  std::vector<Shot> waiting;
  int taken = 0;
  float cutsceneTime = 0;
};

}  // namespace Playtest
