#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Thin views of a JSON tree. They keep the JSON library, which is slow to compile, out of the headers.
namespace Engine {

using Json = nlohmann::ordered_json;
class Content;
class SceneObject;

/// Faulty content or stored data. The first line names the file at fault, the place in it and what was
/// expected; each line after it names the place that led there, from the nearest to the outermost.
class DataError : public std::runtime_error {
 public:
  /// A problem that does not say where it is; the content loader adds the file and the place in it.
  explicit DataError(const std::string& problem) : runtime_error(problem), text(problem) {}
  /// A fault of `file`.
  DataError(std::string_view file, std::string_view problem);

  const char* what() const noexcept override { return text.c_str(); }
  bool NamesItsFile() const { return namesItsFile; }
  /// Adds the line of a place in another file that led to this one.
  void AddWayIn(std::string_view file, std::string_view place);

 private:
  std::string text;
  bool namesItsFile = false;
};

/// Content that breaks a rule which the game relies on, met while the game runs: an object of a level that
/// lacks a view that it needs, say. Unlike other failures, it ends the whole run and not one callback.
class ContentError final : public DataError {
 public:
  using DataError::DataError;
};

/// One parsed file, or one stored record.
struct Document {
  std::string name;
  std::shared_ptr<const Json> root;
  /// Null for stored data, which refers to no content and may hold fields that this version does not know.
  Content* content = nullptr;
};

/// One value of a Document. Asking for the wrong type throws a DataError that says where.
class Reader {
 public:
  explicit Reader(const Document& document, SceneObject* scope = nullptr)
      : document(&document), node(document.root.get()), scopeRoot(scope) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  double Double() const;
  const std::string& Text() const;

  /// The number of a list's entries; with `expected`, any other number fails.
  size_t Count(std::optional<size_t> expected = {}) const;
  Reader operator[](size_t index) const;

  size_t MemberCount() const;
  const std::string& Key(size_t index) const;
  Reader Value(size_t index) const;
  std::optional<Reader> Find(std::string_view key) const;
  /// Like Find(), but a missing key fails.
  Reader Member(std::string_view key) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Expected(std::string_view what) const;
  /// Makes a fault met while following this value to another file tell the way there: a problem that names
  /// no file becomes a fault here, and a fault of another file gets this place as its next line.
  void Trace(DataError& error) const;

  bool IsContent() const { return document->content != nullptr; }
  Content& content() const;
  /// The object that a path in this value names, counted from the root of the file being built.
  SceneObject& Object() const;
  /// The same for every Reader of this value, for as long as the content lives.
  const void* Identity() const { return node; }

 private:
  Reader At(const Json& child) const;
  std::string Place() const;

  const Document* document;
  const Json* node;
  SceneObject* scopeRoot;
};

/// One value of a JSON tree that is being written. Adding to it invalidates its earlier children.
class Writer {
 public:
  explicit Writer(Json& node) : node(&node) {}

  void Set(bool value) const;
  void Set(int value) const;
  void Set(double value) const;
  void Set(const std::string& value) const;
  void StartList(size_t capacity) const;
  Writer Append() const;
  Writer Member(std::string_view key) const;

 private:
  Json* node;
};

}  // namespace Engine
