/*
 * Reads files of clips and works out the curves of their keys. Load reads a file's base first and
 * lays the file's own states and triggers over it, then checks the whole. Channels are numbered as
 * they first turn up, across all layers and bases, so the clips' lists of tracks differ in length
 * until Load evens them out. References to states are checked at the end, when a derived file can
 * no longer add or replace any.
 */
#include "engine/animation/clips.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// A file may stand on a chain of eight bases; a ninth is taken for a circle.
constexpr int kMostBases = 8;

/// A field that is kept unread, for code that needs its order or its place in the file.
struct Unread : std::optional<Reader> {};

void Read(const Reader& reader, Unread& value) { value.emplace(reader); }

/// Level where the value turns back or rests, so that the curve never leaves the range of its keys.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
  // The harmonic mean, axis by axis, which leans towards the gentler side: rises of 1 and 3 give
  // 1.5. Opposite signs, or a 0, leave the slope at 0.
  Vec3 slope = kZero;
  for (int i = 0; i < 3; ++i) {
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

Track::Track(const Reader& list, bool linear, bool loop) : linear(linear) {
  for (size_t i = 0; i < list.Count(); ++i) {
    std::pair<float, Vec3> key;
    Read(list[i], key);
    // Times must strictly increase, because the slopes and At divide by the gap between
    // neighbours.
    if (i > 0 && key.first <= keys.back().time) list[i].Expected("a later time than the key before");
    keys.push_back({key.first, key.second});
  }
  // With fewer than three keys there is none in between, and the slopes stay 0: the curve eases
  // out of one key and into the other.
  if (keys.size() < 3) return;
  const auto rise = [this](size_t from) {
    return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
  };
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeBetween(rise(i - 1), rise(i));
  // In a loop the last key leads into the first, so both get one slope from the last and first
  // stretches, and the seam does not show as a jolt.
  if (loop) keys.front().slope = keys.back().slope = SlopeBetween(rise(keys.size() - 2), rise(0));
}

// Needs at least one key, so callers ask IsEmpty first. Before the first key and after the last,
// the value holds still.
Vec3 Track::At(float time) const {
  const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return keys.front().value;
  if (to == keys.end()) return keys.back().value;
  const Key& from = to[-1];
  const float span = to->time - from.time, t = (time - from.time) / span, left = 1 - t;
  const Vec3 change = to->value - from.value;
  if (linear) return from.value + change * t;
  // A cubic Hermite curve: an eased step plus a part for the slopes, which is 0 at both keys. From
  // 0 to 8 with level slopes, a quarter of the way gives 1.25 and halfway gives 4.
  return from.value + change * (t * t * (3 - 2 * t)) +
         (from.slope * left - to->slope * t) * (span * t * left);
}

const Clip& Clips::State(std::string_view state) const {
  const auto found = std::ranges::find(layers[0], state, &Clip::name);
  if (found == layers[0].end()) throw DataError(fmt::format("expected a state \"{}\" in {}", state, name));
  return *found;
}

void Clips::Load(Content& content, const std::string& path) {
  const Reader file(content.Open(path));
  ReadFile(file, 0);
  if (layers.empty()) file.Expected("at least one layer");
  for (std::vector<Clip>& layer : layers) {
    // Animator plays the first clip of an upper layer and has no way to change it, so a second
    // state could not be reached.
    if (&layer != &layers[0] && (layer.size() != 1 || !layer[0].loop)) {
      file.Expected("one looping state in each upper layer");
    }
    for (Clip& clip : layer) {
      // Animator looks tracks up by channel number, so each clip needs an entry for every channel,
      // even those found after it was read.
      clip.tracks.resize(channels.size());
      // Called for its exception alone. The name is looked up in layer 0, where Play will look for
      // it.
      if (!clip.next.empty()) State(clip.next);
    }
  }
  for (const auto& [trigger, state] : triggers) State(state);
}

void Clips::ReadFile(const Reader& file, int nesting) {
  if (const auto base = file.Find("base")) {
    // Tested before the base is opened, so a circle ends here and not in endless recursion.
    if (nesting == kMostBases) base->Fail("the bases go round in a circle");
    FollowPath(*base,
               [&](const std::string& path) { ReadFile(Reader(file.content().Open(path)), nesting + 1); });
  }
  Unread base, ownLayers;
  decltype(triggers) ownTriggers;
  Detail::ReadRecord(file, [&](Members& members) {
    members("base", base);
    members("fade", fade);
    members("optionalParts", optionalParts);
    members("triggers", ownTriggers);
    members("layers", ownLayers);
  });
  // Merged one by one, so that inherited triggers which this file does not name remain.
  for (const auto& [trigger, state] : ownTriggers) triggers[trigger] = state;
  if (!ownLayers) return;
  // Takes the larger count, so a file with fewer layers than its base keeps the rest.
  layers.resize(std::max(layers.size(), ownLayers->Count()));
  for (size_t i = 0; i < ownLayers->Count(); ++i) ReadLayer((*ownLayers)[i], layers[i]);
}

void Clips::ReadLayer(const Reader& source, std::vector<Clip>& layer) {
  Unread states;
  Detail::ReadRecord(source, [&](Members& members) { members("states", states); });
  for (size_t i = 0; states && i < states->MemberCount(); ++i) {
    const auto inherited = std::ranges::find(layer, states->Key(i), &Clip::name);
    // An inherited state is replaced whole but keeps its place, so the state that plays at the
    // start stays first. New ones go to the end.
    Clip& clip = inherited == layer.end() ? layer.emplace_back() : *inherited;
    clip = ReadClip(states->Value(i));
    clip.name = states->Key(i);
  }
  if (layer.empty()) source.Expected("at least one state");
}

Clip Clips::ReadClip(const Reader& source) {
  Clip clip;
  Unread parts;
  Detail::ReadRecord(source, [&](Members& members) {
    members("length", clip.length);
    members("loop", clip.loop);
    members("next", clip.next);
    members("tag", clip.tag);
    members("events", clip.events);
    members("tracks", parts);
  });
  // Animator divides by the length.
  if (clip.length <= 0) source.Expected("a length above 0");
  // Stable, so that events at the same time keep their order in the file.
  std::ranges::stable_sort(clip.events, {}, [](const auto& event) { return event.first; });
  for (const auto& [time, method] : clip.events) {
    if (time < 0 || time > clip.length) source.Member("events").Expected("times within the clip's length");
  }
  // Waits until the record has been read, because the tracks need clip.loop, wherever in the file
  // that stands.
  for (size_t i = 0; parts && i < parts->MemberCount(); ++i) ReadPart(parts->Key(i), parts->Value(i), clip);
  return clip;
}

void Clips::ReadPart(const std::string& part, const Reader& source, Clip& clip) {
  Unread position, rotation, scale;
  bool linear = false;
  Detail::ReadRecord(source, [&](Members& members) {
    members("position", position);
    members("rotation", rotation);
    members("scale", scale);
    members("linear", linear);
  });
  const auto add = [&](const Unread& keys, const Channel& channel) {
    if (!keys) return;
    // Reuses the number of a channel that is known already; otherwise the index is one past the
    // end, where the new channel is added.
    const size_t index = std::ranges::find(channels, channel) - channels.begin();
    if (index == channels.size()) channels.push_back(channel);
    clip.tracks.resize(channels.size());
    clip.tracks[index] = Track(*keys, linear, clip.loop);
  };
  add(position, {part, Channel::Property::Position});
  add(rotation, {part, Channel::Property::Rotation});
  add(scale, {part, Channel::Property::Scale});
}

}  // namespace Engine
