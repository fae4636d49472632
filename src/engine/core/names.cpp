/*
 * Turns the compiler's mangled type name into a readable one.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string ClassName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  // Searching back from the first '<' skips colons in template arguments: "A::List<B::Item>"
  // becomes "List<B::Item>".
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Engine
