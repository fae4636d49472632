#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/reader.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"

// A class lists its members once:
//
//   void Describe(Members& members) override {
//     Base::Describe(members);
//     members("Value", Value);
//     members.Method("Hit", [this] { Hit(); });
//   }
//
// Content loading, the saved game, injection and calls by name all walk that list. A new type of field needs
// an overload of Read(), and of Write() if it is stored. Static members and constructors, which only look-ups
// by name use, are listed likewise in a `static void DescribeClass(Members&)`.
namespace Engine {

class Members;

/// Base of the classes that are described through a pointer. A plain record needs only a Describe().
class Described {
 public:
  virtual ~Described() = default;
  virtual void Describe(Members&) {}
};

/// What can be done with a field of one type.
struct FieldType {
  const std::type_info& type;
  void (*read)(const Reader& reader, void* field);
  void (*write)(const Writer& writer, const void* field);
  /// Points the field at `item`, if it is a reference that can hold it.
  void (*offer)(const std::shared_ptr<Described>& item, void* field);
};

template <class T>
concept Record = requires(T& record, Members& members) {
  record.Describe(members);
};

namespace Detail {
using Description = std::function<void(Members&)>;
void ReadRecord(const Reader& reader, const Description& describe);
void WriteRecord(const Writer& writer, const Description& describe);
/// From a member's name, or from its number.
int ReadEnum(const Reader& reader, std::span<const std::string_view> names);
int ParseEnum(const Reader& place, std::string_view name, std::span<const std::string_view> names);
int ParseInt(const Reader& place, std::string_view digits);
}  // namespace Detail

inline void Read(const Reader& reader, bool& value) { value = reader.Bool(); }
inline void Read(const Reader& reader, int& value) { value = reader.Int(); }
inline void Read(const Reader& reader, float& value) { value = reader.Float(); }
inline void Read(const Reader& reader, double& value) { value = reader.Double(); }
inline void Read(const Reader& reader, std::string& value) { value = reader.Text(); }
void Read(const Reader& reader, Color& value);

template <int size, class T>
void Read(const Reader& reader, glm::vec<size, T>& value) {
  reader.Count(size);
  for (int i = 0; i < size; ++i) Read(reader[i], value[i]);
}

template <class E>
requires std::is_enum_v<E>
void Read(const Reader& reader, E& value) {
  value = static_cast<E>(Detail::ReadEnum(reader, Detail::kMemberNames<E>));
}

/// Fields that are not given keep their values.
template <Record T>
void Read(const Reader& reader, T& record) {
  Detail::ReadRecord(reader, [&](Members& members) { record.Describe(members); });
}

template <class A, class B>
void Read(const Reader& reader, std::pair<A, B>& pair) {
  reader.Count(2);
  Read(reader[0], pair.first);
  Read(reader[1], pair.second);
}

template <class T>
void Read(const Reader& reader, std::vector<T>& list) {
  list.clear();
  list.resize(reader.Count());
  for (size_t i = 0; i < list.size(); ++i) Read(reader[i], list[i]);
}

template <class K, class V, class Less>
void Read(const Reader& reader, std::map<K, V, Less>& map) {
  map.clear();
  if (reader.IsList()) {
    std::vector<std::pair<K, V>> entries;
    Read(reader, entries);
    for (auto& entry : entries) map.insert(std::move(entry));
    return;
  }
  for (size_t i = 0; i < reader.MemberCount(); ++i) {
    const std::string& key = reader.Key(i);
    const Reader value = reader.Value(i);
    if constexpr (std::is_enum_v<K>) {
      Read(value, map[static_cast<K>(Detail::ParseEnum(value, key, Detail::kMemberNames<K>))]);
    } else if constexpr (std::is_same_v<K, int>) {
      Read(value, map[Detail::ParseInt(value, key)]);
    } else if constexpr (std::is_same_v<K, std::string>) {
      Read(value, map[key]);
    } else {
      reader.Expected("a list of [key, value] pairs");
    }
  }
}

template <class T>
void Read(const Reader& reader, Shared<T>& shared) {
  shared = reader.IsNull() ? Shared<T>() : Shared<T>::Make();
  if (shared) Read(reader, *shared);
}

template <class T>
T ReadAs(const Reader& reader) {
  T value{};
  Read(reader, value);
  return value;
}

inline void Write(const Writer& writer, bool value) { writer.Set(value); }
inline void Write(const Writer& writer, int value) { writer.Set(value); }
inline void Write(const Writer& writer, float value) { writer.Set(static_cast<double>(value)); }
inline void Write(const Writer& writer, double value) { writer.Set(value); }
inline void Write(const Writer& writer, const std::string& value) { writer.Set(value); }

/// Enumerations are stored by number. A field that refers to the scene or the content is not stored.
template <class T>
void Write(const Writer& writer, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    writer.Set(static_cast<int>(value));
  } else if constexpr (Record<T>) {
    Detail::WriteRecord(writer, [&](Members& members) { const_cast<T&>(value).Describe(members); });
  } else if constexpr (std::is_same_v<T, Vec3>) {
    writer.StartList(3);
    for (int i = 0; i < 3; ++i) Write(writer.Append(), value[i]);
  } else if constexpr (requires { value.second; }) {
    writer.StartList(2);
    Write(writer.Append(), value.first);
    Write(writer.Append(), value.second);
  } else if constexpr (
      requires { value.begin() + value.size(); } || requires { typename T::key_type; }) {
    writer.StartList(value.size());
    for (const auto& entry : value) Write(writer.Append(), entry);
  }
}

template <class T>
void Write(const Writer& writer, const Shared<T>& shared) {
  if (shared) Write(writer, *shared);
}

template <class T>
void Offer(const std::shared_ptr<Described>& item, T& field) {
  if constexpr (requires { std::dynamic_pointer_cast<typename T::element_type>(item); }) {
    if (auto fit = std::dynamic_pointer_cast<typename T::element_type>(item)) field = std::move(fit);
  } else if constexpr (std::is_pointer_v<T>) {
    if (auto* fit = dynamic_cast<T>(item.get())) field = fit;
  }
}

template <class T>
void Offer(const std::shared_ptr<Described>& item, Ref<T>& field) {
  if (auto* fit = dynamic_cast<T*>(item.get())) field = fit;
}

/// A shared object reaches a field by injection only.
template <class T>
void Read(const Reader& reader, std::shared_ptr<T>&) {
  reader.Fail("this field is filled when the game runs");
}

template <class T>
inline constexpr FieldType kFieldType{
    typeid(T), [](const Reader& reader, void* field) { Read(reader, *static_cast<T*>(field)); },
    [](const Writer& writer, const void* field) { Write(writer, *static_cast<const T*>(field)); },
    [](const std::shared_ptr<Described>& item, void* field) { Offer(item, *static_cast<T*>(field)); }};

/// Whoever walks a class's list of members.
class Members {
 public:
  enum class Role { Property, Operation, Constructor };

  template <class T>
  void operator()(std::string_view name, T& field) {
    Field(name, &field, kFieldType<T>);
  }

  void Property(std::string_view name, auto get) { Function(Role::Property, name, std::function(get)); }
  /// Unlike a Method(), it may take arguments and give a result.
  void Operation(std::string_view name, auto call) { Function(Role::Operation, name, std::function(call)); }
  template <class T, class... Parameters>
  void Constructor() {
    const auto make = [](Parameters... arguments) { return std::make_unique<T>(std::move(arguments)...); };
    Function(Role::Constructor, {}, std::function(make));
  }

  virtual void Field(std::string_view /*name*/, void* /*field*/, const FieldType& /*type*/) {}
  virtual void Method(std::string_view /*name*/, const std::function<void()>& /*call*/) {}
  /// `function` holds a std::function of the member's own signature.
  virtual void Function(Role, std::string_view /*name*/, const std::any& /*function*/) {}

 protected:
  ~Members() = default;
};

/// Calls the method that `target` lists under `name`. False when it lists none.
bool CallByName(Described& target, std::string_view name);

}  // namespace Engine
