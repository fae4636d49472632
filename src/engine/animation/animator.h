#pragma once

#include <string_view>

#include "engine/animation/clips.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Poses the objects beneath it from keyframed clips (see content/README.md), and raises the clips' events.
/// Hiding the object resets its state and its layers' weights.
class Animator final : public Behaviour {
 public:
  /// Scales the time of every layer.
  float speed = 1;

  /// Blends to a state of layer 0, unless that is playing already. Throws for an unknown state.
  void Play(std::string_view state);
  /// Cuts to the start of a state, even if that is playing.
  void Restart(std::string_view state);
  void CrossFade(std::string_view state, float seconds);

  int LayerCount() const;
  float LayerWeight(int layer) const;
  /// Layer 0 always shows in full. A layer that does not exist is passed over.
  void SetLayerWeight(int layer, float weight);

  // Layer 0. During a blend these still tell of the state that is being left.
  bool IsInState(std::string_view state) const;
  bool HasTag(std::string_view tag) const;
  /// In lengths of the clip; it goes on past 1.
  float NormalizedTime() const;
  bool IsInTransition() const;

  /// With `damping`, the value closes in over about that many seconds of repeated calls.
  void SetFloat(std::string_view name, float value, float damping = 0);
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  float Parameter(std::string_view name) const;

  /// Moves time on, poses the parts and then raises the events that were passed. Application calls it.
  void Advance(float seconds);

  void Describe(Members& members) override;
  void OnLoad() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Reset(); }

 private:
  struct Playback {
    const Clip* clip;
    /// How far it replaces what lies beneath it, from 0 to 1.
    float weight;
    float fadeSeconds = 0;
    double time = 0;
    /// `time`, wrapped round if the clip loops.
    float timeInClip = 0;
  };

  /// Ties a channel to an object, whose pose in its file is `rest` or `restRotation`.
  struct Binding {
    size_t channel;
    Ref<SceneObject> part;
    Vec3 rest;
    Quat restRotation;
    Vec3 shown;
  };

  void Reset();
  void Bind();
  void Wind(Playback& playback, float seconds, bool raisesEvents);
  void Pose();
  Vec3 Evaluate(size_t channel) const;
  void RaiseEvents();

  const Clips* clips = nullptr;
  /// Layer 0: the current state, then those that are fading in over it.
  std::vector<Playback> states;
  std::vector<Playback> upperLayers;
  std::vector<Binding> bindings;
  std::vector<std::string_view> dueEvents;
  std::map<std::string, float, std::less<>> parameters;
  bool posed = false;
};

}  // namespace Engine
