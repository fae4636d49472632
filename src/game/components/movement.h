#pragma once

#include "game/data/enums.h"

// Speeds are in units a second, times in seconds.
namespace Source::Scripts::inline Component {

/// Knocked back: physics moves the body, and the movement systems leave it alone.
struct RbAnimatingTag {};

struct Helper {
  Entity Building;  // its house
  HelperDestType CurrentDestType;
  Vec3 TargetPos;
};

inline namespace Movement {

/// Where the entity goes and faces.
struct Direction {
  Vec3 Value;
};
/// Present only while the entity is to move.
struct Speed {
  float Value;
};
struct MaxSpeed {
  float Value;
};
struct FollowTarget {
  Entity Value;
};
/// Deleted on arrival.
struct FollowPosition {
  Vec3 Value;
};
/// An enemy's post: where it returns to, and what the saved game knows it by.
struct SpawnPosition {
  Vec3 Value;
};
/// Time left before a chase is given up.
struct DeagroTick {
  float Value;
};
struct CantMoveTag {};
struct SpellCastTick {
  bool IsAdded;  // the caster has yet to take up the pose
  float Time;
  Entity Target;
};

}  // namespace Movement

}  // namespace Source::Scripts::inline Component
