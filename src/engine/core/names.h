#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// Names of classes and of enumeration members, taken from the compiler so that no list can go stale.
namespace Engine {

/// Without its namespaces.
std::string ClassName(const std::type_info& type);

namespace Detail {

/// Named enumerations have a fixed underlying type, and values from 0 up to this one.
inline constexpr int kEnumLimit = 128;

template <auto value>
constexpr std::string_view MemberName() {
  // The signature holds "value = Type::MEMBER", or "value = (Type)7" for a value without a name.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  return text.starts_with('(') ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class E>
inline constexpr auto kMemberNames = []<int... values>(std::integer_sequence<int, values...>) {
  return std::array{MemberName<static_cast<E>(values)>()...};
}
(std::make_integer_sequence<int, kEnumLimit>());

}  // namespace Detail

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < Detail::kEnumLimit ? Detail::kMemberNames<E>[index] : std::string_view();
}

/// Every member, in ascending order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < Detail::kEnumLimit; ++i) {
    if (!Detail::kMemberNames<E>[i].empty()) values.push_back(static_cast<E>(i));
  }
  return values;
}

}  // namespace Engine
