/*
 * Changes positions, rotations, scales or plain floats over time, a little each frame. Making a
 * tween puts its shared state on the scene runner's list, and the runner adds the frame's time to
 * each entry that still plays by itself and seeks it there. The first seek runs the begin
 * function, which reads the start value and returns the function that applies eased progress from
 * then on. A sequence has no such function: it seeks its steps by its own clock.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/application.h"

namespace Engine {
namespace {

float Apply(Ease ease, float t) {
  switch (ease) {
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    default:
      return t;
  }
}

/// Offsets to swing through: the first and the last are zero, and `swing(i, fade)` gives those between.
std::vector<Vec3> Swings(float seconds, int vibrato, auto swing) {
  // At least two intervals, so that a very short tween still gets one swing between the zeros. For
  // 0.5 seconds at 10 a second, count is 5: six points, of which 1 to 4 are swings with fades 1,
  // 0.8, 0.6 and 0.4.
  const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
  std::vector<Vec3> points(count + 1, kZero);
  for (int i = 0; i < count - 1; ++i) {
    points[i + 1] = swing(i, 1 - static_cast<float>(i) / static_cast<float>(count));
  }
  return points;
}

std::vector<Vec3> PunchSwings(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Swings(seconds, vibrato,
                [&](int i, float fade) { return punch * fade * (i % 2 ? -elasticity : 1); });
}

Vec3 Along(const std::vector<Vec3>& points, float t) {
  const float place = t * static_cast<float>(points.size() - 1);
  // At t = 1 the place is the last point, which has none after it; the index stops one short and
  // the mix weight becomes 1 instead.
  const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
  return glm::mix(points[index], points[index + 1], place - static_cast<float>(index));
}

// Reads x and z anew at each call, so that another tween may move them meanwhile; only y is held
// from the start.
std::function<void(float)> LocalYMover(SceneObject& target, float to) {
  return [&target, from = target.localPosition().y, to](float t) {
    target.SetLocalPosition({target.localPosition().x, glm::mix(from, to, t), target.localPosition().z});
  };
}

std::function<void(float)> ScaleSwinger(SceneObject& target, const std::vector<Vec3>& points) {
  return [&target, points, from = target.localScale()](float t) {
    target.SetLocalScale(from + Along(points, t));
  };
}

}  // namespace

struct Tween::State {
  struct Step {
    float time;
    std::shared_ptr<State> tween;
  };

  float duration = 0;
  Begin begin;
  std::function<void(float)> apply;
  std::vector<Step> steps;  // by time
  float lastAppendTime = 0;

  Ref<SceneObject> target;
  std::vector<Ref<Referent>> links;
  Callback onComplete, onKill;
  Ease ease = Ease::OutQuad;
  float elapsed = 0;
  // Update() alone reads `unscaled` and `forever`, so neither has an effect on a step of a
  // sequence.
  bool unscaled = false, forever = false, inSequence = false, over = false;

  // Steps that are over no longer count, so losing the object of a finished step does not by
  // itself end the sequence.
  bool IsOrphaned() const {
    return std::ranges::any_of(links, [](Ref<Referent> link) { return !link; }) ||
           std::ranges::any_of(
               steps, [](const Step& step) { return !step.tween->over && step.tween->IsOrphaned(); });
  }

  void Seek(float time) {
    // Comes before everything that might touch the target, as the functions below may hold it by
    // reference.
    if (IsOrphaned()) return End();
    if (begin) apply = std::exchange(begin, {})();
    const bool complete = time >= duration;
    // Progress is exactly 1 at the end whatever the ease, and a duration of 0 is complete at once,
    // so it is never divided by.
    if (apply) apply(complete ? 1 : Apply(ease, time / duration));
    // When one frame passes several starts, the steps are sought in time order, so one that has
    // ended reaches its end value before the next reads its start value.
    for (const Step& step : steps) {
      if (over || step.time > time) break;
      // Rounding must not leave the last step a hair short of its end.
      if (!step.tween->over) step.tween->Seek(complete ? step.tween->duration : time - step.time);
    }
    if (!complete || over) return;
    if (onComplete) onComplete();
    End();
  }

  void End() {
    // Set before the callback runs, so that a callback that ends this tween again cannot make
    // `onKill` run twice.
    if (!std::exchange(over, true) && onKill) onKill();
  }
};

Tween::Tween(float seconds, SceneObject* target, Begin begin) : state(std::make_shared<State>()) {
  state->duration = std::max(seconds, 0.0f);
  state->begin = std::move(begin);
  state->target = target;
  if (target) Link(*target);
  App().scene.tweens.playing.push_back(state);
}

// The lambdas below may hold their target by reference: a tween is never advanced after that is destroyed.

Tween Tween::Float(float from, float to, float seconds, std::function<void(float)> apply) {
  return {seconds, nullptr, [=] { return [=](float t) { apply(glm::mix(from, to, t)); }; }};
}

Tween Tween::After(float seconds, Callback callback) {
  return Tween(seconds, nullptr, {}).OnComplete(std::move(callback));
}

Tween Tween::MoveTo(SceneObject& target, Vec3 worldPosition, float seconds) {
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.position()](float t) {
              target.SetPosition(glm::mix(from, worldPosition, t));
            };
          }};
}

Tween Tween::MoveBy(SceneObject& target, Vec3 worldOffset, float seconds) {
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.position()](float t) {
              target.SetPosition(from + worldOffset * t);
            };
          }};
}

Tween Tween::MoveLocalTo(SceneObject& target, Vec3 position, float seconds) {
  return JumpLocalTo(target, position, 0, seconds);
}

Tween Tween::JumpLocalTo(SceneObject& target, Vec3 position, float height, float seconds) {
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.localPosition()](float t) {
              // 4t(1 - t) is 0 at both ends and 1 halfway: a height of 2 adds 1.5 at t = 0.25 and
              // 2 at t = 0.5.
              target.SetLocalPosition(glm::mix(from, position, t) + kUp * (4 * height * t * (1 - t)));
            };
          }};
}

Tween Tween::MoveLocalYTo(SceneObject& target, float y, float seconds) {
  return {seconds, &target, [=, &target] { return LocalYMover(target, y); }};
}

Tween Tween::MoveLocalYBy(SceneObject& target, float offset, float seconds) {
  return {seconds, &target, [=, &target] { return LocalYMover(target, target.localPosition().y + offset); }};
}

Tween Tween::RotateTo(SceneObject& target, Quat worldRotation, float seconds) {
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.rotation()](float t) {
              target.SetRotation(Slerp(from, worldRotation, t));
            };
          }};
}

Tween Tween::SpinBy(SceneObject& target, Vec3 localDegrees, float seconds) {
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.localRotation()](float t) {
              // Scales the angles before making the rotation: 720 degrees are two full turns,
              // where a blend between the start and end rotations, which are equal, would stand
              // still.
              target.SetLocalRotation(from * Euler(localDegrees * t));
            };
          }};
}

Tween Tween::ScaleTo(SceneObject& target, Vec3 scale, float seconds) {
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.localScale()](float t) {
              target.SetLocalScale(glm::mix(from, scale, t));
            };
          }};
}

Tween Tween::PunchScale(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto points = PunchSwings(punch, seconds, vibrato, elasticity);
  return {seconds, &target, [=, &target] { return ScaleSwinger(target, points); }};
}

Tween Tween::PunchPosition(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto points = PunchSwings(punch, seconds, vibrato, elasticity);
  return {seconds, &target, [=, &target] {
            return [=, &target, from = target.localPosition()](float t) {
              target.SetLocalPosition(from + Along(points, t));
            };
          }};
}

Tween Tween::ShakeScale(SceneObject& target, float seconds, float strength, int vibrato, float randomness) {
  RandomStream& random = App().random;
  float angle = random.Float(0, 360);
  // Each swing turns half round from the one before, give or take `randomness`. `angle` carries
  // over between calls, so Swings() must call in order.
  const auto points = Swings(seconds, vibrato, [&](int, float fade) {
    angle += 180 + random.Float(-randomness, randomness);
    return Euler({0, random.Float(-randomness, randomness), angle}) * kRight * (strength * fade);
  });
  return Tween(seconds, &target, [=, &target] { return ScaleSwinger(target, points); }).Eased(Ease::Linear);
}

Tween Tween::Sequence() { return {0, nullptr, {}}; }

Tween Tween::Append(Tween step) const {
  // After steps of 1 and 2 seconds with AppendWait(0.5) between them, the second starts at 1.5 and
  // the duration is 3.5; a Join() then starts at 1.5 too.
  state->lastAppendTime = state->duration;
  return Join(std::move(step));
}

Tween Tween::Join(Tween step) const { return Insert(state->lastAppendTime, std::move(step)); }

Tween Tween::Insert(float time, Tween step) const {
  step.state->inSequence = true;
  // Reads the step's duration now, so a nested sequence must be filled before it is inserted.
  state->duration = std::max(state->duration, time + step.state->duration);
  state->steps.insert(std::ranges::upper_bound(state->steps, time, {}, &State::Step::time),
                      {time, step.state});
  return *this;
}

Tween Tween::AppendWait(float seconds) const {
  state->duration += seconds;
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  state->ease = ease;
  return *this;
}

Tween Tween::Unscaled() const {
  state->unscaled = true;
  return *this;
}

Tween Tween::Forever() const {
  // False for a duration of 0, by which fmod() in Update() would give no number.
  state->forever = state->duration > 0;
  return *this;
}

Tween Tween::Link(Referent& owner) const {
  state->links.emplace_back(owner);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(Callback callback) const {
  state->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(const SceneObject& target) {
  const auto& playing = App().scene.tweens.playing;
  // By index, with the size read anew, as `onKill` may add tweens to the list; ended ones stay in
  // it until Update() removes them.
  for (size_t i = 0; i < playing.size(); ++i) {
    if (playing[i]->target.Get() == &target && !playing[i]->inSequence) playing[i]->End();
  }
}

void TweenRunner::Update() {
  // Those that a callback makes wait for the next frame.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    Tween::State& tween = *playing[i];
    if (tween.over || tween.inSequence) continue;
    tween.elapsed += tween.unscaled ? App().time.unscaledDelta : App().time.delta;
    // Stays below the duration, so that such a tween never completes: 2.5 seconds of a 1-second
    // one become 0.5.
    if (tween.forever) tween.elapsed = std::fmod(tween.elapsed, tween.duration);
    try {
      tween.Seek(tween.elapsed);
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      // Set without End(), so `onKill` is not called for a failure. An error in a step lands here
      // too and stops its whole sequence.
      tween.over = true;
      App().ReportFailure(tween.target ? "a tween of " + tween.target->Path() : "a tween", error);
    }
  }
  // Steps leave the list here; from then on their sequence owns them.
  std::erase_if(playing, [](const auto& tween) { return tween->over || tween->inSequence; });
}

}  // namespace Engine
