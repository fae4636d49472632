/*
 * Checks and converts the values of a parsed JSON tree, and turns a mismatch into a DataError that
 * tells where it is. A Reader is a pointer to one node together with its document and scope, so
 * stepping to a child copies the Reader and swaps the node. Failed checks go through Expected()
 * and Fail(), which search the tree from its root for that node to name the place. Writer goes the
 * other way: it assigns through a pointer into a tree that it does not own.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The way from `from` down to `target`. Worked out only on failure, so that reading keeps no trail.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
  // Compares addresses and not values, so that two equal values at different places are told
  // apart.
  if (&from == &target) return "";
  if (!from.is_structured()) return {};
  for (const auto& [key, child] : from.items()) {
    const auto rest = PlaceOf(target, child);
    if (!rest) continue;
    // For an entry 2 of the list "objects" whose name is "Door", the result is "/objects/2(Door)".
    // A child that is no object counts as unnamed.
    const bool named = child.contains("name") && child["name"].is_string();
    return "/" + key + (named ? "(" + child["name"].get<std::string>() + ")" : "") + *rest;
  }
  return {};
}

// An ordered_json object is a vector of pairs in file order, which is why a member can be reached
// by index. The index is not checked: callers keep it below MemberCount().
const auto& MemberAt(const Json& object, size_t index) {
  return *(object.get_ref<const Json::object_t&>().begin() + static_cast<ptrdiff_t>(index));
}

}  // namespace

bool Reader::IsNull() const { return node->is_null(); }
bool Reader::IsNumber() const { return node->is_number(); }
bool Reader::IsText() const { return node->is_string(); }
bool Reader::IsList() const { return node->is_array(); }
bool Reader::IsObject() const { return node->is_object(); }

bool Reader::Bool() const {
  if (!node->is_boolean()) Expected("true or false");
  return node->get<bool>();
}

int Reader::Int() const {
  // Compared as a double, before narrowing, so that a 64-bit value is refused and not cut short.
  // The limit is the same on both sides, so -2147483648 is refused too, as is 3.0, which parses as
  // a floating-point number.
  if (!node->is_number_integer() || std::abs(node->get<double>()) > std::numeric_limits<int>::max()) {
    Expected("a whole number");
  }
  return node->get<int>();
}

float Reader::Float() const {
  const double value = Double();
  // A double such as 1e300 has no float counterpart, and the cast below would be undefined for it.
  if (std::abs(value) > std::numeric_limits<float>::max()) Expected("a smaller number");
  return static_cast<float>(value);
}

double Reader::Double() const {
  if (!IsNumber() || !std::isfinite(node->get<double>())) Expected("a number");
  return node->get<double>();
}

const std::string& Reader::Text() const {
  if (!IsText()) Expected("a text");
  return node->get_ref<const std::string&>();
}

size_t Reader::Count(std::optional<size_t> expected) const {
  // Tested before the plain list check, so that a value that is no list is also reported with the
  // wanted length.
  if (expected && (!IsList() || node->size() != *expected)) Expected(fmt::format("a list of {}", *expected));
  if (!IsList()) Expected("a list");
  return node->size();
}

Reader Reader::operator[](size_t index) const {
  // Count() has already refused anything but a list. Index 3 in a list of three asks for "a list
  // of at least 4".
  if (index >= Count()) Expected(fmt::format("a list of at least {}", index + 1));
  return At((*node)[index]);
}

size_t Reader::MemberCount() const {
  if (!IsObject()) Expected("an object");
  return node->size();
}

const std::string& Reader::Key(size_t index) const { return MemberAt(*node, index).first; }

Reader Reader::Value(size_t index) const { return At(MemberAt(*node, index).second); }

std::optional<Reader> Reader::Find(std::string_view key) const {
  // A linear search. MemberCount() throws for a value that is no object, so an empty result means
  // only that the key is absent.
  for (size_t i = 0, count = MemberCount(); i < count; ++i) {
    if (Key(i) == key) return Value(i);
  }
  return {};
}

Reader Reader::Member(std::string_view key) const {
  const auto member = Find(key);
  if (!member) Expected(fmt::format("the key \"{}\"", key));
  return *member;
}

DataError::DataError(std::string_view file, std::string_view problem)
    : DataError(fmt::format("{}: {}", file, problem)) {
  // Makes Trace() add a line to this error instead of wrapping it in a new one.
  namesItsFile = true;
}

void DataError::AddWayIn(std::string_view file, std::string_view place) {
  text += fmt::format("\n  in {} at {}", file, place);
}

void Reader::Fail(std::string_view problem) const {
  throw DataError(document->name, fmt::format("at {}: {}", Place(), problem));
}

void Reader::Trace(DataError& error) const {
  // Fail() throws a new error that starts with this place, so the line below is reached only by an
  // error that already names its file.
  if (!error.NamesItsFile()) Fail(error.what());
  error.AddWayIn(document->name, Place());
}

void Reader::Expected(std::string_view what) const { Fail(fmt::format("expected {}", what)); }

Content& Reader::content() const {
  if (!IsContent()) Fail("stored data cannot refer to content");
  return *document->content;
}

SceneObject& Reader::Object() const {
  const std::string& path = Text();
  if (!scopeRoot) Fail("only a scene or a template can refer to an object");
  try {
    return scopeRoot->At(path);
  } catch (const std::runtime_error& error) {
    // Rethrown as a DataError, so that the message also gives the file and the place of the path.
    Fail(error.what());
  }
}

std::string Reader::Place() const {
  const std::string place = PlaceOf(*node, *document->root).value_or("");
  return place.empty() ? "/" : place;
}

Reader Reader::At(const Json& child) const {
  Reader reader = *this;
  reader.node = &child;
  return reader;
}

void Writer::Set(bool value) const { *node = value; }
void Writer::Set(int value) const { *node = value; }
void Writer::Set(double value) const { *node = value; }
void Writer::Set(const std::string& value) const { *node = value; }

void Writer::StartList(size_t capacity) const {
  *node = Json::array();
  // Until `capacity` entries have been appended, the list does not reallocate, and Writers of its
  // earlier entries stay valid.
  node->get_ref<Json::array_t&>().reserve(capacity);
}

Writer Writer::Append() const { return Writer(node->emplace_back()); }

Writer Writer::Member(std::string_view key) const { return Writer((*node)[std::string(key)]); }

}  // namespace Engine
