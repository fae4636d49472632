/*
 * Finds a member by running a class's own listing against a visitor that keeps only what bears the
 * wanted name. The visitor matches names; MemberList then matches types. Each look-up runs the
 * listing anew, and nothing is cached.
 */
#include "game/framework/reflection_extensions.h"

#include <ranges>

namespace Tolvane::ReflectionExtensions {
namespace {

/// Collects the members of one name.
struct Search final : Members {
  Search(const std::function<void(Members&)>& describe, std::string_view wanted) : wanted(wanted) {
    // The members are initialised before this body runs, so the listing can already call back into
    // them.
    describe(*this);
  }

  void Field(std::string_view name, void* address, const FieldType& type) override {
    if (name != wanted) return;
    // A later field of the same name overwrites an earlier one, so the derived class's wins over
    // its base's.
    field = address;
    fieldType = type.type;
  }

  void Method(std::string_view name, const std::function<void()>& call) override {
    Function(Role::Operation, name, call);
  }

  void Function(Role role, std::string_view name, const std::any& function) override {
    // Functions are all kept, since overloads share a name and are told apart by type later.
    if (name == wanted) functions[role].push_back(function);
  }

  std::string_view wanted;
  void* field = nullptr;
  std::optional<std::type_index> fieldType;
  std::map<Role, std::vector<std::any>> functions;
};

[[noreturn]] void ThrowNotListed(std::string_view kind, std::string_view name, const std::type_info& type) {
  throw std::invalid_argument(fmt::format("no {} \"{}\" is listed as {}", kind, name, ClassName(type)));
}

}  // namespace

std::optional<std::type_index> MemberList::FieldTypeOf(std::string_view name) const {
  return Search(describe, name).fieldType;
}

std::optional<std::type_index> MemberList::PropertyTypeOf(std::string_view name) const {
  Search search(describe, name);
  const std::vector<std::any>& getters = search.functions[Members::Role::Property];
  if (getters.empty()) return {};
  return getters.back().type();
}

void* MemberList::Field(std::string_view name, const std::type_info& type) const {
  const Search search(describe, name);
  // The type is empty if the name was not found, and an empty optional equals no type, so one test
  // covers both failures.
  if (search.fieldType != std::type_index(type)) ThrowNotListed("Field", name, type);
  return search.field;
}

std::any MemberList::Function(Members::Role role, std::string_view name, const std::type_info& type) const {
  Search search(describe, name);
  // Backwards, to try the nearest class's function first.
  for (const std::any& function : search.functions[role] | std::views::reverse) {
    if (function.type() == type) return function;
  }
  ThrowNotListed(EnumName(role), name, type);
}

}  // namespace Tolvane::ReflectionExtensions
