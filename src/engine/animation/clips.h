#pragma once

#include <string>
#include <vector>

#include "engine/content/content.h"

namespace Engine {

/// One thing that clips can change: the position, rotation or scale of the part with that name.
struct Channel {
  enum class Property { Position, Rotation, Scale };

  std::string part;
  Property property;

  /// The value that leaves the part in its rest pose.
  Vec3 Neutral() const { return property == Property::Scale ? kOne : kZero; }
  bool operator==(const Channel&) const = default;
};

/// The course of one channel through a clip. A smooth one flows through its keys without overshooting them.
class Track {
 public:
  Track() = default;
  Track(const Reader& list, bool linear, bool loop);

  bool IsEmpty() const { return keys.empty(); }
  Vec3 At(float time) const;

 private:
  struct Key {
    float time;
    Vec3 value;
    Vec3 slope = kZero;
  };

  std::vector<Key> keys;
  bool linear = false;
};

/// One state of an animator's layer.
struct Clip {
  std::string name, tag, next;
  float length = 0;
  bool loop = false;
  /// By time.
  std::vector<std::pair<float, std::string>> events;
  /// By channel; empty for those that this clip leaves alone.
  std::vector<Track> tracks;
};

/// A file of clips (see content/README.md), shared by all the animators that name it.
class Clips final : public Asset {
 public:
  /// The clips of each layer. The first plays at the start.
  std::vector<std::vector<Clip>> layers;
  std::vector<Channel> channels;
  std::map<std::string, std::string, std::less<>> triggers;
  float fade = 0.12f;
  bool optionalParts = false;

  /// Of layer 0. Throws when there is none.
  const Clip& State(std::string_view state) const;

  void Load(Content& content, const std::string& path) override;

 private:
  void ReadFile(const Reader& file, int nesting);
  void ReadLayer(const Reader& source, std::vector<Clip>& layer);
  Clip ReadClip(const Reader& source);
  void ReadPart(const std::string& part, const Reader& source, Clip& clip);
};

}  // namespace Engine
