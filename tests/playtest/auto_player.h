#pragma once

#include "playtest/hands.h"
#include "playtest/planner.h"

namespace Playtest {

/// Plays one loaded level as a person would: it looks at the game, but only moves the joystick and taps.
class AutoPlayer {
 public:
  /// Once before each frame.
  void Act(float frameTime);

  const std::string& Purpose() const { return errand.purpose; }
  /// Seconds for which there has been no joystick to steer with.
  float TimeWithoutControls() const { return timeWithoutControls; }

  const GameView view;

 private:
  void Replan();
  void CountDeaths();
  /// Buys what the errand came for, or closes whatever window is in the way.
  void UseWindow();
  /// Which way to go, or zero to stand.
  Vec3 Decide(float frameTime);
  std::optional<Vec3> Fight() const;
  Vec3 Arrive(float frameTime);
  void StepAwayFrom(Vec3 point, float distance);

  Hands hands;
  Planner planner{view};
  Errand errand;
  size_t nextStep = 0;
  float timeToReplan = 0;
  float timeAtTarget = 0;
  float timeWithoutControls = 0;
  bool steppingAway = false;
  bool wasDead = false;
  /// Since the last upgrade.
  int deaths = 0;
  int upgradesSoFar = 0;
};

}  // namespace Playtest
