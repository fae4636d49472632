#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Engine {

/// A file of values that is loaded once and shared. A field of type `const T*` names one by its path.
class Asset : public Described {
 public:
  /// The file's name, without folder or ending.
  std::string name;

  /// Fills the asset from content. An asset that is not a JSON record overrides this.
  virtual void Load(Content& content, const std::string& path);
};

/// A tree of objects in a file, from which Instantiate() makes copies.
struct Template {
  const Document* document = nullptr;
  explicit operator bool() const { return document != nullptr; }
};

/// An asset of whichever registered class, written as ["Class", "path"].
struct AnyAsset {
  const Asset* asset = nullptr;
};

/// A set of layers, written as a list of their names.
struct LayerMask {
  uint32_t bits = 0;
  bool Has(int layer) const { return bits >> layer & 1; }
};

/// settings.json.
struct ContentSettings {
  /// By scene index.
  std::vector<std::string> scenes;
  /// Each layer with the layers that it touches. Naming a pair on either side is enough.
  std::vector<std::pair<std::string, std::vector<std::string>>> layers;

  void Describe(Members& members) {
    members("scenes", scenes);
    members("layers", layers);
  }
};

/// The content folder. Files are parsed on first use and kept, and nothing here changes while a game runs, so
/// one Content can serve one Application after another. Every failure is a DataError.
class Content {
 public:
  /// Paths are looked up in each folder in turn. The engine's own behaviours are registered already.
  explicit Content(std::vector<std::filesystem::path> folders);

  Registry registry;
  ContentSettings settings;

  /// Puts JSON text in the place of a file that was not used yet.
  void Add(const std::string& path, std::string_view text);
  const Document& Open(const std::string& path);
  /// `name` includes the ending.
  std::filesystem::path Locate(const std::string& name) const;
  /// The paths of the JSON files directly in `folder`, sorted.
  std::vector<std::string> List(const std::string& folder) const;

  /// The first call builds a copy and throws it away, so that a fault shows at the start and not during play.
  Template LoadTemplate(const std::string& path);

  template <std::derived_from<Asset> T>
  const T& Load(const std::string& path) {
    return static_cast<const T&>(Load(Registry::ClassOf<T>(), path));
  }
  const Asset& Load(const Registry::Class& type, const std::string& path);

  template <std::derived_from<Asset> T>
  std::vector<const T*> LoadAll(const std::string& folder) {
    std::vector<const T*> all;
    for (const std::string& path : List(folder)) all.push_back(&Load<T>(path));
    return all;
  }

  /// What `make` made of this value the first time, so that all copies of a template share it.
  template <class T>
  const T& Cached(const Reader& value, auto make) {
    std::shared_ptr<const void>& slot = cache[value.Identity()];
    if (!slot) slot = std::make_shared<const T>(make());
    return *static_cast<const T*>(slot.get());
  }

  /// The number of the layer that `name` holds.
  int Layer(const Reader& name) const;
  LayerMask LayersTouching(int layer) const { return touching[layer]; }

 private:
  void ReadLayers(const Reader& layers);

  std::vector<std::filesystem::path> folders;
  std::unordered_map<std::string, Document> documents;
  std::set<std::string> triedTemplates;
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Described>> assets;
  std::unordered_map<const void*, std::shared_ptr<const void>> cache;
  std::vector<LayerMask> touching;
};

/// Runs `load` with the path that `reader` holds, adding the reader's place to the way to a failure.
template <class Load>
decltype(auto) FollowPath(const Reader& reader, Load load) {
  const std::string& path = reader.Text();
  try {
    return load(path);
  } catch (DataError& error) {
    reader.Trace(error);
    throw;
  }
}

template <std::derived_from<Asset> T>
void Read(const Reader& reader, const T*& asset) {
  asset = FollowPath(reader, [&](const std::string& path) { return &reader.content().Load<T>(path); });
}

void Read(const Reader& reader, AnyAsset& value);
void Read(const Reader& reader, Template& value);
void Read(const Reader& reader, LayerMask& value);

}  // namespace Engine
