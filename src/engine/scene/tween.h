#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

enum class Ease { Linear, OutQuad, InCubic, InOutSine };

/// A change over time. It plays from the moment it is made, unless it is put into a sequence; the handle is
/// only for setting it up, and can be dropped.
///
/// A tween takes its start value when it begins, goes on while its target is hidden, and dies without
/// completing when its target, or anything that it is linked to, is destroyed. A sequence dies with any step
/// that it has left.
class Tween {
 public:
  using Callback = std::function<void()>;

  static Tween Float(float from, float to, float seconds, std::function<void(float)> apply);
  static Tween After(float seconds, Callback callback);

  static Tween MoveTo(SceneObject& target, Vec3 worldPosition, float seconds);
  static Tween MoveBy(SceneObject& target, Vec3 worldOffset, float seconds);
  static Tween MoveLocalTo(SceneObject& target, Vec3 position, float seconds);
  static Tween MoveLocalYTo(SceneObject& target, float y, float seconds);
  static Tween MoveLocalYBy(SceneObject& target, float offset, float seconds);
  /// One arc, `height` above the straight line.
  static Tween JumpLocalTo(SceneObject& target, Vec3 position, float height, float seconds);
  /// By the shorter way.
  static Tween RotateTo(SceneObject& target, Quat worldRotation, float seconds);
  /// Through the whole of the angles, which may pass 360.
  static Tween SpinBy(SceneObject& target, Vec3 localDegrees, float seconds);
  static Tween ScaleTo(SceneObject& target, Vec3 scale, float seconds);
  /// Swings out by `punch` and settles. `vibrato` is swings a second, `elasticity` how far they go back.
  static Tween PunchScale(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity);
  static Tween PunchPosition(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity);
  /// Fades out. `randomness` is the degrees by which a swing may stray from the reverse of the one before.
  static Tween ShakeScale(SceneObject& target, float seconds, float strength, int vibrato, float randomness);

  static Tween Sequence();
  /// After everything so far.
  Tween Append(Tween step) const;
  /// Together with the step that was appended last.
  Tween Join(Tween step) const;
  Tween Insert(float time, Tween step) const;
  Tween AppendWait(float seconds) const;

  /// Ease::OutQuad unless set. Not for sequences.
  Tween Eased(Ease ease) const;
  Tween Unscaled() const;
  /// Not for sequences.
  Tween Forever() const;
  Tween Link(Referent& owner) const;
  Tween OnComplete(Callback callback) const;
  /// After completing, or on dying early; not when the scene unloads.
  Tween OnKill(Callback callback) const;

  /// Ends the tweens of `target` where they are, except the steps of sequences.
  static void Kill(const SceneObject& target);

 private:
  friend class TweenRunner;
  struct State;
  /// Called when the tween begins; returns what to do with its eased progress, from 0 to 1.
  using Begin = std::function<std::function<void(float)>()>;

  Tween(float seconds, SceneObject* target, Begin begin);

  std::shared_ptr<State> state;
};

class TweenRunner {
 public:
  void Update();
  void Clear() { playing.clear(); }

 private:
  friend class Tween;

  std::vector<std::shared_ptr<Tween::State>> playing;
};

}  // namespace Engine
