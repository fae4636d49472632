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

  template <class... T>
  void Add() {
    (classes.emplace(ClassName(typeid(T)), Class{&typeid(T), &Make<T>}), ...);
  }

  const Class* Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
  }

 private:
  template <class T>
  static std::unique_ptr<Described> Make() {
    return std::make_unique<T>();
  }

  std::map<std::string, Class, std::less<>> classes;
};

}  // namespace Engine
