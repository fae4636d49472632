#pragma once

#include <any>
#include <optional>
#include <typeindex>

#include "game/prelude.h"

// Look-ups by name among the members that a class lists: those of an object in its Describe(), and the static
// ones and the constructors in its DescribeClass(). A class lists its base's members first, so where two
// share a name, the later is the nearer. Types must match exactly, and arguments go by value.
namespace Tolvane::ReflectionExtensions {

/// Stands for a class where an object would go: `FetchField<int>(Type<Counter>(), "total")`.
template <class T>
using Type = std::type_identity<T>;

/// The list of an object's members, or of a class's static ones.
class MemberList {
 public:
  template <Record T>
  MemberList(T& object) : describe([&object](Members& members) { object.Describe(members); }) {}
  template <class T>
  MemberList(Type<T>)
      : describe([](Members& members) {
          if constexpr (requires { T::DescribeClass(members); }) T::DescribeClass(members);
        }) {}

  std::optional<std::type_index> FieldTypeOf(std::string_view name) const;
  /// The type of its getter, a std::function.
  std::optional<std::type_index> PropertyTypeOf(std::string_view name) const;

  // These throw when nothing of that name and type is listed.
  void* Field(std::string_view name, const std::type_info& type) const;
  std::any Function(Members::Role role, std::string_view name, const std::type_info& type) const;

  template <class Result, class... Args>
  Result Call(Members::Role role, std::string_view name, Args... arguments) const {
    using Signature = std::function<Result(Args...)>;
    return std::any_cast<Signature>(Function(role, name, typeid(Signature)))(std::move(arguments)...);
  }

 private:
  std::function<void(Members&)> describe;
};

/// The type of the field that the class or one of its bases lists under that name, if any does.
template <class T>
std::optional<std::type_index> GetFieldRecursive(Type<T> type, std::string_view name, bool isStatic) {
  T blank;
  return (isStatic ? MemberList(type) : MemberList(blank)).FieldTypeOf(name);
}

template <class T>
std::optional<std::type_index> GetPropertyRecursive(Type<T> type, std::string_view name, bool isStatic) {
  T blank;
  return (isStatic ? MemberList(type) : MemberList(blank)).PropertyTypeOf(name);
}

template <class Value>
Value FetchField(const MemberList& owner, std::string_view name) {
  return *static_cast<const Value*>(owner.Field(name, typeid(Value)));
}

template <class Value>
Value FetchProperty(const MemberList& owner, std::string_view name) {
  return owner.Call<Value>(Members::Role::Property, name);
}

template <class Result = void, class... Args>
Result CallMethod(const MemberList& owner, std::string_view name, Args... arguments) {
  return owner.Call<Result>(Members::Role::Operation, name, std::move(arguments)...);
}

/// The constructor's parameter types are those of the arguments, unless they are given.
template <class... Parameters, class T>
std::unique_ptr<T> CreateInstance(Type<T> type, Parameters... arguments) {
  return MemberList(type).Call<std::unique_ptr<T>>(Members::Role::Constructor, {}, std::move(arguments)...);
}

}  // namespace Tolvane::ReflectionExtensions
