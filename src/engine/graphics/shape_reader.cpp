/*
 * Reads a list of shapes from content and builds the solid of each. ReadShape() takes the seed,
 * lets ReadGeometry() choose a kind by the object's first key, then reads placement and look; a
 * group goes back through ReadShapes() for its members. Every lookup passes through Keys, which
 * notes what was asked for, so the keys a shape accepts depend on its kind and anything else is
 * reported at the end.
 */
#include "engine/graphics/shape_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {
namespace {

constexpr int kDefaultSides = 8, kDefaultTorusSides = 10, kMostSides = 64;
constexpr float kRockMottle = 0.055f;

/// Reads an object's keys one by one, and so learns which keys the object may have.
class Keys {
 public:
  explicit Keys(const Reader& object) : object(object) {}

  std::optional<Reader> Find(std::string_view key) {
    // Noted even when absent, so that the message in RejectOthers() lists it. Only a view is kept:
    // the key's text must outlive this object.
    known.push_back(key);
    return object.Find(key);
  }

  template <class T>
  std::optional<T> Get(std::string_view key) {
    const auto reader = Find(key);
    return reader ? std::optional(ReadAs<T>(*reader)) : std::nullopt;
  }

  // Call this after the last lookup, since a key that has not been asked for yet counts as
  // unknown.
  void RejectOthers() const {
    for (size_t i = 0; i < object.MemberCount(); ++i) {
      if (std::ranges::find(known, object.Key(i)) != known.end()) continue;
      object.Value(i).Expected(fmt::format("one of: {}", fmt::join(known, ", ")));
    }
  }

 private:
  Reader object;
  std::vector<std::string_view> known;
};

/// A single number stands for every axis.
template <class Vector>
Vector ReadSize(const std::optional<Reader>& reader) {
  // Absent gives 1 on every axis; a plain 2 gives 2 on every axis.
  if (!reader) return Vector(1);
  return reader->IsNumber() ? Vector(reader->Float()) : ReadAs<Vector>(*reader);
}

std::vector<Vec2> ReadPoints(const Reader& reader, size_t fewest) {
  if (reader.Count() < fewest) reader.Expected(fmt::format("at least {} points", fewest));
  return ReadAs<std::vector<Vec2>>(reader);
}

int ReadSides(Keys& keys, int fallback) {
  // Asked for only by kinds with sides, so "sides" on a box is rejected as unknown.
  const auto sides = keys.Find("sides");
  if (!sides) return fallback;
  if (sides->Int() < 3 || sides->Int() > kMostSides) sides->Expected(fmt::format("from 3 to {}", kMostSides));
  return sides->Int();
}

void ReadGeometry(const Reader& reader, Keys& keys, Shape& shape) {
  if (reader.MemberCount() == 0) reader.Expected("a shape");
  // Order matters: {"rock": ..., "seed": 3} is a rock, but with "seed" first the kind would be
  // "seed" and match nothing.
  const std::string& kind = reader.Key(0);
  const Reader size = *keys.Find(kind);
  if (kind == "box") {
    // Each branch looks up its own extra keys, which is what permits them for that kind.
    const float bevel = keys.Get<float>("bevel").value_or(0);
    shape.solid = MakeBox(ReadAs<Vec3>(size), bevel, ReadSize<Vec2>(keys.Find("taper")));
  } else if (kind == "sphere") {
    shape.solid = MakeSphere(ReadSize<Vec3>(size), ReadSides(keys, kDefaultSides));
  } else if (kind == "cylinder") {
    const auto measures = ReadAs<Vec2>(size);
    const float taper = keys.Get<float>("taper").value_or(1);
    shape.solid = MakeCylinder(measures.x, measures.y, taper, ReadSides(keys, kDefaultSides));
  } else if (kind == "rock") {
    shape.solid = MakeRock(ReadAs<Vec3>(size), shape.seed);
    shape.mottle = kRockMottle;
  } else if (kind == "torus") {
    const auto measures = ReadAs<Vec2>(size);
    const float arc = keys.Get<float>("arc").value_or(360);
    shape.solid = MakeTorus(measures.x, measures.y, arc, ReadSides(keys, kDefaultTorusSides));
  } else if (kind == "lathe") {
    shape.solid = MakeLathe(ReadPoints(size, 2), ReadSides(keys, kDefaultSides));
  } else if (kind == "prism") {
    shape.solid = MakePrism(ReadPoints(size, 3), keys.Get<float>("depth").value_or(1));
  } else if (kind == "group") {
    // A group gets members in place of a solid, and may hold further groups.
    shape.members = ReadShapes(size);
  } else {
    size.Expected("as the first key one of: box, sphere, cylinder, rock, torus, lathe, prism, group");
  }
}

Shape::Repeat ReadRepeat(const Reader& reader) {
  Keys keys(reader);
  // A missing count becomes 0 and fails the check below, so a repeat has to state one.
  const Shape::Repeat repeat{keys.Get<int>("count").value_or(0), keys.Get<Vec3>("step").value_or(kZero),
                             keys.Get<Vec3>("turn").value_or(kZero)};
  keys.RejectOthers();
  if (repeat.count < 1) reader.Expected("a count of 1 or more");
  return repeat;
}

Shape ReadShape(const Reader& reader) {
  Keys keys(reader);
  Shape shape;
  // Read ahead of the geometry because MakeRock() uses it.
  shape.seed = keys.Get<int>("seed").value_or(0);
  ReadGeometry(reader, keys, shape);

  shape.at = keys.Get<Vec3>("at").value_or(kZero);
  shape.turn = keys.Get<Vec3>("turn").value_or(kZero);
  shape.scale = ReadSize<Vec3>(keys.Find("scale"));
  shape.mirror = keys.Get<bool>("mirror").value_or(false);
  if (const auto repeat = keys.Find("repeat")) shape.repeat = ReadRepeat(*repeat);

  // From here on an absent key stays unset instead of getting a default, so it can be told from
  // one that was given.
  shape.color = keys.Get<Color>("color");
  shape.top = keys.Get<Color>("top");
  shape.glow = keys.Get<float>("glow");
  shape.tinted = keys.Get<bool>("tinted");
  shape.smooth = keys.Get<bool>("smooth");
  shape.jitter = keys.Get<float>("jitter");
  // A new key must be read above this line, or shapes that use it are rejected.
  keys.RejectOthers();
  return shape;
}

}  // namespace

std::vector<Shape> ReadShapes(const Reader& list) {
  std::vector<Shape> shapes;
  for (size_t i = 0; i < list.Count(); ++i) shapes.push_back(ReadShape(list[i]));
  return shapes;
}

}  // namespace Engine
