/*
 * Lets a class be made from its bare name: Add() files a type and a factory function under what
 * ClassName() returns, and Find() looks them up.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/fields.h"

namespace Engine {

/// The classes that content can name.
class Registry {
 public:
  struct Class {
    const std::type_info* type;
    std::unique_ptr<Described> (*make)();
  };

  template <class T>
  static Class ClassOf() {
    return {&typeid(T), [] { return std::unique_ptr<Described>(new T()); }};
  }

  // Each class needs a default constructor. A name that is already taken keeps its first entry.
  template <class... T>
  void Add() {
    (classes.emplace(ClassName(typeid(T)), ClassOf<T>()), ...);
  }

  const Class* Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Class, std::less<>> classes;
};

}  // namespace Engine
