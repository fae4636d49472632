/*
 * Turns clips into poses. Layer 0 is a stack of playbacks, the oldest at the bottom and the newest
 * fading in on top; each upper layer has one looping playback with a weight of its own. Bind ties
 * the clips' channels to scene objects and notes their rest pose, so it has to run before the
 * first pose. Advance then winds the times, drops covered states, poses the parts and raises
 * events, in that order. Playbacks point into the shared Clips, which must stay unchanged while
 * they play.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"

namespace Engine {

void Animator::Describe(Members& members) {
  members("clips", clips);
  members("speed", speed);
}

void Animator::OnLoad() {
  if (!clips) throw DataError("expected \"clips\"");
  Bind();
  Reset();
}

// Again, since an outer file may have changed the rest pose without naming this behaviour.
void Animator::OnCreate() { Bind(); }

void Animator::OnEnable() { App().animators.Add(*this); }

void Animator::Reset() {
  // From here on there is at least one state, and the bottom one has weight 1. The calls to
  // states[0] and back(), and the search in Advance, rely on it. Clips::Load has made sure that
  // layer 0 has a first clip.
  states.assign(1, {&clips->layers[0][0], 1});
  upperLayers.clear();
  for (size_t i = 1; i < clips->layers.size(); ++i) upperLayers.push_back({&clips->layers[i][0], 0});
  parameters.clear();
  posed = false;
}

void Animator::Bind() {
  // Breadth first, so that of several parts with the same name the nearest is found. The vector
  // grows during the loop, hence the index. The object itself comes first and is skipped in the
  // search below.
  std::vector<SceneObject*> nearestFirst{&object()};
  for (size_t i = 0; i < nearestFirst.size(); ++i) {
    for (const auto& child : nearestFirst[i]->children()) nearestFirst.push_back(child.get());
  }
  bindings.clear();
  for (size_t i = 0; i < clips->channels.size(); ++i) {
    const Channel& channel = clips->channels[i];
    const auto found =
        std::ranges::find(nearestFirst.begin() + 1, nearestFirst.end(), channel.part, &SceneObject::name);
    if (found == nearestFirst.end()) {
      if (clips->optionalParts) continue;
      throw DataError(fmt::format("expected a part \"{}\" for the clips {}", channel.part, clips->name));
    }
    SceneObject& part = **found;
    // The part's present pose is taken as its rest pose, so binding a part that is already
    // animated would shift it for good.
    const Vec3 rest = channel.property == Channel::Property::Scale ? part.localScale() : part.localPosition();
    bindings.push_back({i, part, rest, part.localRotation(), channel.Neutral()});
  }
}

void Animator::Play(std::string_view state) { CrossFade(state, clips->fade); }

// The state is looked up before the list is replaced, so an unknown name throws and changes
// nothing.
void Animator::Restart(std::string_view state) { states.assign(1, {&clips->State(state), 1}); }

void Animator::CrossFade(std::string_view state, float seconds) {
  // Compares with the newest state, which may still be fading in, and not with the one that
  // IsInState reports.
  if (states.back().clip->name == state) return;
  const Clip* clip = &clips->State(state);
  if (states.back().weight == 0) states.pop_back();  // overruled before it showed
  // With the overruled state gone, the one wanted may be on top again: Idle, then Run, then Idle
  // within one frame leaves Idle playing undisturbed.
  if (states.back().clip == clip) return;
  // Straight after being shown there is no pose to blend from.
  if (!posed || seconds <= 0) states.clear();
  // A state with nothing beneath it shows in full at once. One that starts at 0 has a fade above
  // 0, which keeps the division in Advance valid.
  states.push_back({clip, states.empty() ? 1.0f : 0.0f, seconds});
}

int Animator::LayerCount() const { return static_cast<int>(clips->layers.size()); }

float Animator::LayerWeight(int layer) const {
  if (layer == 0) return 1;
  return layer > 0 && layer < LayerCount() ? upperLayers[layer - 1].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer <= 0 || layer >= LayerCount()) return;
  Playback& playback = upperLayers[layer - 1];
  playback.weight = Clamp01(weight);
  if (playback.weight == 0) playback.time = 0;  // so that a swing always begins with its wind-up
}

bool Animator::IsInState(std::string_view state) const { return states[0].clip->name == state; }

bool Animator::HasTag(std::string_view tag) const { return states[0].clip->tag == tag; }

// The time is not wrapped: 3 seconds into a clip of 2 gives 1.5.
float Animator::NormalizedTime() const { return static_cast<float>(states[0].time / states[0].clip->length); }

bool Animator::IsInTransition() const { return states.size() > 1; }

void Animator::SetFloat(std::string_view name, float value, float damping) {
  float& parameter = parameters[std::string(name)];
  // The gap to the value shrinks by the same share over the same time, whatever the frame rate:
  // after `damping` seconds about 37% of it is left. A new parameter starts at 0.
  parameter = damping > 0 ? glm::mix(value, parameter, std::exp(-App().time.delta / damping)) : value;
}

void Animator::SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

void Animator::SetTrigger(std::string_view name) {
  // A trigger that the clips do not list is passed over.
  if (const auto found = clips->triggers.find(name); found != clips->triggers.end()) Play(found->second);
}

float Animator::Parameter(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Advance(float seconds) {
  // A negative speed counts as 0, so clips do not run backwards.
  seconds *= std::max(speed, 0.0f);
  for (Playback& state : states) {
    // A state that is being left keeps moving but raises no more events.
    Wind(state, seconds, /*raisesEvents=*/&state == &states.back());
    if (state.weight < 1) state.weight = Clamp01(state.weight + seconds / state.fadeSeconds);
  }
  // Finds the newest state at full weight and drops those beneath it, which no longer show.
  // Weights of 1, 1 and 0.3 lose the first.
  const auto covering = std::ranges::find(states.rbegin(), states.rend(), 1.0f, &Playback::weight);
  states.erase(states.begin(), covering.base() - 1);
  for (Playback& layer : upperLayers) {
    if (layer.weight > 0) Wind(layer, seconds, /*raisesEvents=*/true);
  }
  Pose();
  const Playback& latest = states.back();
  // The change comes after Pose, so the next clip first shows in the following frame.
  if (!latest.clip->next.empty() && latest.time > latest.clip->length) Play(latest.clip->next);
  RaiseEvents();
}

void Animator::Wind(Playback& playback, float seconds, bool raisesEvents) {
  const Clip& clip = *playback.clip;
  const double from = playback.time, to = playback.time += seconds;
  const auto lapAt = [&](double time) { return clip.loop ? std::floor(time / clip.length) : 0; };
  const double lastLap = lapAt(to);
  // At time 5 a looping clip of length 2 is in lap 2, at 1. A clip that does not loop stays in lap
  // 0, and its time runs on past the end.
  playback.timeInClip = static_cast<float>(to - lastLap * clip.length);
  if (!raisesEvents || clip.events.empty()) return;
  // From one lap back, for an event at the very end of the clip.
  for (double lap = std::max(lapAt(from) - 1, 0.0); lap <= lastLap; ++lap) {
    for (const auto& [offset, method] : clip.events) {
      const double time = lap * clip.length + offset;
      // The start counts and the end does not, so an event falls into one frame and a paused frame
      // raises none. With length 1 and an event at 1, the frame from 1 to 1.1 finds it through lap
      // 0.
      if (from <= time && time < to) dueEvents.push_back(method);
    }
  }
}

void Animator::Pose() {
  posed = true;
  for (Binding& binding : bindings) {
    const Vec3 value = Evaluate(binding.channel);
    SceneObject* part = binding.part.Get();
    // Skips parts that are gone, and values that are already showing, which spares the object a
    // needless change.
    if (!part || std::exchange(binding.shown, value) == value) continue;
    switch (clips->channels[binding.channel].property) {
      case Channel::Property::Position:
        part->SetLocalPosition(binding.rest + value);
        break;
      case Channel::Property::Rotation:
        part->SetLocalRotation(binding.restRotation * Euler(value));
        break;
      case Channel::Property::Scale:
        part->SetLocalScale(binding.rest * value);
        break;
    }
  }
}

Vec3 Animator::Evaluate(size_t channel) const {
  const Vec3 neutral = clips->channels[channel].Neutral();
  Vec3 value = neutral;
  for (const Playback& state : states) {
    const Track& track = state.clip->tracks[channel];
    // A state without keys for this channel pulls it back to rest: at weight 0.25 over a position
    // offset of 8 it leaves 6. An upper layer without keys lets the value below through instead.
    value = glm::mix(value, track.IsEmpty() ? neutral : track.At(state.timeInClip), state.weight);
  }
  for (const Playback& layer : upperLayers) {
    if (layer.weight == 0) continue;
    const Track& track = layer.clip->tracks[channel];
    if (!track.IsEmpty()) value = glm::mix(value, track.At(layer.timeInClip), layer.weight);
  }
  return value;
}

void Animator::RaiseEvents() {
  for (const std::string_view method : dueEvents) {
    // By index: a handler may add a behaviour.
    for (size_t i = 0; IsRunning() && i < object().behaviours().size(); ++i) {
      Behaviour& listener = *object().behaviours()[i];
      listener.Guarded([&] { CallByName(listener, method); });
    }
  }
  dueEvents.clear();
}

}  // namespace Engine
