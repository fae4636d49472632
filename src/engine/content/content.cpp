/*
 * Finds, parses and keeps content files, and turns them into assets and templates on demand.
 * Open() parses a file once through Add(), and both LoadTemplate() and the default Asset::Load()
 * work on the document that it returns. Files may name each other, so loads can nest, and the
 * tables of assets and tried templates are filled in before the work is done to end such circles.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/behaviours.h"
#include "engine/content/object_builder.h"

namespace Engine {

void Asset::Load(Content& content, const std::string& path) { Read(Reader(content.Open(path)), *this); }

Content::Content(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {
  RegisterEngineBehaviours(registry);
  const Reader file(Open("settings"));
  // The settings come first, since ReadLayers() looks names up in them through Layer().
  Read(file, settings);
  ReadLayers(file.Member("layers"));
}

void Content::ReadLayers(const Reader& layers) {
  // A LayerMask has 32 bits, one for each layer.
  if (layers.Count() == 0 || layers.Count() > 32) layers.Expected("from 1 to 32 layers");
  touching.resize(layers.Count());
  for (size_t layer = 0; layer < layers.Count(); ++layer) {
    const Reader others = layers[layer][1];
    for (size_t i = 0; i < others.Count(); ++i) {
      const int other = Layer(others[i]);
      // Sets both directions, so that naming a pair once is enough: if layer 0 lists layer 2,
      // touching[0] gains the bit worth 4 and touching[2] the bit worth 1.
      touching[layer].bits |= 1u << other;
      touching[other].bits |= 1u << layer;
    }
  }
}

void Content::Add(const std::string& path, std::string_view text) {
  const std::string name = path + ".json";
  try {
    constexpr bool kThrow = true, kAllowComments = true;
    auto root = std::make_shared<const Json>(Json::parse(text, nullptr, kThrow, kAllowComments));
    // A path that was opened or added before is refused, not replaced, because readers and
    // templates may already point to its document.
    if (!documents.emplace(path, Document{name, root, this}).second) {
      throw DataError(name, "already in use");
    }
  } catch (const Json::exception& error) {
    throw DataError(name, error.what());
  }
}

const Document& Content::Open(const std::string& path) {
  // Elements of an unordered_map keep their address as it grows, so the reference stays good while
  // further files are opened.
  if (const auto found = documents.find(path); found != documents.end()) return found->second;
  std::ostringstream text;
  text << std::ifstream(Locate(path + ".json")).rdbuf();
  Add(path, text.view());
  return documents.at(path);
}

std::filesystem::path Content::Locate(const std::string& name) const {
  for (const auto& folder : folders) {
    if (std::filesystem::is_regular_file(folder / name)) return folder / name;
  }
  throw DataError(name, "expected this file in the content folder");
}

std::vector<std::string> Content::List(const std::string& folder) const {
  // The set sorts the paths and merges a file that several folders have.
  std::set<std::string> paths;
  for (const auto& root : folders) {
    // With an error code, a folder that is missing under one root yields no files instead of
    // throwing.
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(root / folder, missing)) {
      if (file.path().extension() == ".json") paths.insert(folder + "/" + file.path().stem().string());
    }
  }
  return {paths.begin(), paths.end()};
}

Template Content::LoadTemplate(const std::string& path) {
  const Template loaded{&Open(path)};
  // Listed before it is tried, since a template may name itself in a field.
  if (!triedTemplates.insert(path).second) return loaded;
  try {
    BuildObjects(*loaded.document);
  } catch (const DataError&) {
    // Forgotten again, so that the next call repeats the trial instead of passing the template as
    // tried.
    triedTemplates.erase(path);
    throw;
  }
  return loaded;
}

const Asset& Content::Load(const Registry::Class& type, const std::string& path) {
  // Iterators of a std::map outlast insertions, so `entry` still holds after the nested loads
  // below.
  const auto [entry, isNew] = assets.try_emplace({*type.type, path});
  if (!isNew) return static_cast<const Asset&>(*entry->second);
  // Listed before it is loaded, since it may name a template or an asset that names it in turn.
  entry->second = type.make();
  try {
    auto* asset = dynamic_cast<Asset*>(entry->second.get());
    if (!asset) throw DataError("expected a class that is an asset");
    asset->name = std::filesystem::path(path).filename().string();
    asset->Load(*this, path);
    return *asset;
  } catch (...) {
    assets.erase(entry);
    throw;
  }
}

int Content::Layer(const Reader& name) const {
  for (size_t i = 0; i < settings.layers.size(); ++i) {
    if (settings.layers[i].first == name.Text()) return static_cast<int>(i);
  }
  name.Expected("a layer of settings.json");
}

void Read(const Reader& reader, AnyAsset& value) {
  reader.Count(2);
  const Registry::Class* type = reader.content().registry.Find(reader[0].Text());
  if (!type) reader[0].Expected("the name of a registered class");
  value.asset =
      FollowPath(reader[1], [&](const std::string& path) { return &reader.content().Load(*type, path); });
}

void Read(const Reader& reader, Template& value) {
  value = FollowPath(reader, [&](const std::string& path) { return reader.content().LoadTemplate(path); });
}

void Read(const Reader& reader, LayerMask& value) {
  // Cleared first, so that the list replaces a default. Layers 0 and 3 give the bits 9; an empty
  // list gives 0.
  value = {};
  for (size_t i = 0; i < reader.Count(); ++i) value.bits |= 1u << reader.content().Layer(reader[i]);
}

}  // namespace Engine
