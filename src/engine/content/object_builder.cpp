/*
 * Builds a tree of scene objects from a content file. A FileBuilder first applies the keys of each
 * description, which creates objects and behaviours, then reads the fields of the behaviours, and
 * last calls their OnLoad(). A template is built completely, by a builder of its own, onto the
 * same object before the keys of the file that includes it. Maps turn rows of characters into
 * children, one for each cell that the legend fills.
 */
#include "engine/content/object_builder.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace Engine {
namespace {

/// Deeper than this, templates must be including each other.
constexpr int kMaxNesting = 32;

/// How the objects that one character of a map stands for differ from cell to cell.
struct Variation {
  std::string part = ".";
  float turn = 0;  // degrees either way about y
  // The lowest and highest factor; the one drawn applies to all three axes.
  Vec2 scale{1, 1};
  float shift = 0;  // units either way in x and z

  void Describe(Members& members) {
    members("part", part);
    members("turn", turn);
    members("scale", scale);
    members("shift", shift);
  }
};

// Turns a path that At() rejects into a failure at the place in the file that gave it.
SceneObject& Below(SceneObject& object, const std::string& path, const Reader& place) {
  try {
    return object.At(path);
  } catch (const std::runtime_error& error) {
    place.Fail(error.what());
  }
}

/// Builds one file onto a root object. Fields are read only when all of the file's objects stand, so that a
/// reference may point forwards.
class FileBuilder {
 public:
  static void Build(const Document& document, SceneObject& root, int nesting) {
    FileBuilder builder(nesting);
    builder.Apply(Reader(document, &root), root);
    for (auto& [behaviour, fields] : builder.pending) Read(fields, *behaviour);
    // A separate loop, so that OnLoad() finds the fields of all the file's behaviours read. A
    // behaviour that both a template and the including file list gets the call from each of them.
    for (auto& [behaviour, fields] : builder.pending) {
      try {
        behaviour->OnLoad();
      } catch (const std::exception& error) {
        fields.Fail(error.what());
      }
    }
  }

 private:
  explicit FileBuilder(int nesting) : nesting(nesting) {}

  void Apply(const Reader& description, SceneObject& object) {
    // Comes before the other keys wherever it stands in the file, so that they can change what the
    // template made.
    if (const auto base = description.Find("template")) {
      // The outermost file has nesting 0. A template that includes itself would recurse without
      // end, so a file at nesting 32 may not name another.
      if (nesting >= kMaxNesting) base->Fail("the templates include each other");
      FollowPath(*base,
                 [&](const std::string& path) { Build(base->content().Open(path), object, nesting + 1); });
    }
    for (size_t i = 0; i < description.MemberCount(); ++i) {
      ApplyKey(description.Key(i), description.Value(i), object);
    }
  }

  void ApplyKey(const std::string& key, const Reader& value, SceneObject& object) {
    // A capital marks the name of a behaviour class. The cast is needed because isupper() is
    // undefined for negative values. An empty key reads the closing null character and ends up in
    // the failure below.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
      pending.emplace_back(&BehaviourOf(object, key, value), value);
    } else if (key == "name") {
      object.name = value.Text();
    } else if (key == "active") {
      object.SetActive(value.Bool());
    } else if (key == "tag") {
      object.tag = value.Text();
    } else if (key == "layer") {
      object.layer = value.content().Layer(value);
    } else if (key == "position") {
      object.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "rotation") {
      object.SetLocalRotation(Euler(ReadAs<Vec3>(value)));
    } else if (key == "scale") {
      object.SetLocalScale(value.IsNumber() ? Vec3(value.Float()) : ReadAs<Vec3>(value));
    } else if (key == "shapes") {
      // Read at once and not put in `pending`, so this key alone causes no OnLoad() call.
      Read(value, static_cast<MeshRenderer&>(BehaviourOf(object, "MeshRenderer", value)).mesh);
    } else if (key == "children") {
      for (size_t i = 0; i < value.Count(); ++i) Apply(value[i], object.AddChild());
    } else if (key == "overrides") {
      // Each path must lead to an object that stands by now, such as one that the template made.
      for (size_t i = 0; i < value.MemberCount(); ++i) {
        Apply(value.Value(i), Below(object, value.Key(i), value.Value(i)));
      }
    } else if (key == "map") {
      // "template" is dealt with in Apply() and "vary" in PlaceCell(), so both pass here without
      // effect.
      ApplyMap(value, object);
    } else if (key != "template" && key != "vary") {
      value.Expected(
          "a behaviour, or one of: template, name, active, tag, layer, position, rotation, scale, shapes, "
          "children, overrides, map, vary");
    }
  }

  static Behaviour& BehaviourOf(SceneObject& object, std::string_view name, const Reader& place) {
    const Registry::Class* type = place.content().registry.Find(name);
    if (!type) place.Expected("the name of a registered behaviour");
    // Reuses the object's behaviour of exactly this class, so that a file adjusts the one from its
    // template instead of adding a second. A derived class does not count as the same.
    for (const auto& behaviour : object.behaviours()) {
      if (typeid(*behaviour) == *type->type) return *behaviour;
    }
    std::unique_ptr<Described> made = type->make();
    // Checked while `made` still owns the object, so that a failure frees it.
    if (!dynamic_cast<Behaviour*>(made.get())) place.Expected("a class that is a behaviour");
    return object.Add(std::unique_ptr<Behaviour>(static_cast<Behaviour*>(made.release())));
  }

  /// The map's own rows, or those of the file that it names.
  static Reader RowsOf(const Reader& map) {
    const Reader rows = map.Member("rows");
    if (!rows.IsText()) return rows;
    return FollowPath(
        rows, [&](const std::string& path) { return Reader(map.content().Open(path)).Member("rows"); });
  }

  void ApplyMap(const Reader& map, SceneObject& parent) {
    const Reader rows = RowsOf(map);
    const bool sharesRows = map.Member("rows").IsText();
    const Reader legend = map.Member("legend");
    if (map.MemberCount() != 2) map.Expected("only rows and legend");
    for (size_t z = 0; z < rows.Count(); ++z) {
      // The last row is z = 0, so the text shows the map with z pointing up: of 3 rows, rows[2] is
      // z = 0 and rows[0] is z = 2.
      const Reader row = rows[rows.Count() - 1 - z];
      for (size_t x = 0; x < row.Text().size(); ++x) {
        // Each byte is one cell, so a symbol has to be a single-byte character.
        const std::string_view symbol(&row.Text()[x], 1);
        if (const auto entry = legend.Find(symbol)) {
          PlaceCell(*entry, x, z, parent);
        } else if (!sharesRows && symbol != " " && symbol != ".") {
          row.Fail(fmt::format("expected '{}' in the legend", symbol));
        }
      }
    }
  }

  void PlaceCell(const Reader& entry, size_t x, size_t z, SceneObject& parent) {
    if (entry.IsNull()) return;
    // Seeded by the cell, so that a level is the same at every load and an edit changes only its own cells.
    RandomStream random(x << 16 | z);
    // This draw comes before those for "vary". All draw from the cell's one stream, so a change in
    // their order or number would alter existing levels.
    const Reader variant = entry.IsList() ? entry[random.Int(0, static_cast<int>(entry.Count()))] : entry;
    SceneObject& object = parent.AddChild();
    Apply(variant, object);
    object.name += fmt::format(" {},{}", x, z);
    // Added to the entry's own position: (0, 1, 0) in cell 3,2 ends up at (3, 1, 2).
    object.SetLocalPosition(object.localPosition() + Vec3(x, 0, z));

    const auto vary = variant.Find("vary");
    if (!vary) return;
    const auto variation = ReadAs<Variation>(*vary);
    SceneObject& part = Below(object, variation.part, *vary);
    const float turn = random.Float(-variation.turn, variation.turn);
    const float scale = random.Float(variation.scale.x, variation.scale.y);
    // Braces fix the order of evaluation, so x is always drawn before z; as arguments of a
    // function call the two could swap.
    const Vec3 shift{random.Float(-1, 1), 0, random.Float(-1, 1)};
    // Multiplied from the left, so that the turn is about the parent's y axis and follows the
    // part's own rotation.
    part.SetLocalRotation(Euler({0, turn, 0}) * part.localRotation());
    part.SetLocalScale(part.localScale() * scale);
    part.SetLocalPosition(part.localPosition() + shift * variation.shift);
  }

  int nesting;
  // The objects own these behaviours, so none may be removed before Build() has gone through the
  // list.
  std::vector<std::pair<Behaviour*, Reader>> pending;
};

}  // namespace

// If the build throws, the unfinished tree is freed with `root`.
std::unique_ptr<SceneObject> BuildObjects(const Document& document) {
  auto root = std::make_unique<SceneObject>();
  FileBuilder::Build(document, *root, 0);
  return root;
}

}  // namespace Engine
