#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

/// A collection with several owners: copying the handle shares it. An empty handle throws when used.
template <class Collection>
class Shared {
 public:
  static Shared Make(Collection contents = {}) {
    Shared handle;
    handle.collection = std::make_shared<Collection>(std::move(contents));
    return handle;
  }

  explicit operator bool() const { return collection != nullptr; }
  Collection& operator*() const {
    if (!collection) throw std::runtime_error("the shared collection is missing");
    return *collection;
  }
  Collection* operator->() const { return &**this; }
  /// Throws for a key or index that the collection lacks.
  auto& operator[](const auto& key) const { return (**this).at(key); }
  auto begin() const { return (**this).begin(); }
  auto end() const { return (**this).end(); }

 private:
  std::shared_ptr<Collection> collection;
};

}  // namespace Engine
