#pragma once

#include <memory>
#include <vector>

#include "engine/content/content.h"

struct btDbvtNode;

namespace Engine {

class Collider;

/// Finds the colliders in a region. Each layer has its own tree of bounding boxes, so a search pays nothing
/// for the layers that it does not ask about, and little for what is far away.
class ColliderIndex {
 public:
  /// A collider's place in the index, which it must give up before it is destroyed.
  struct Entry {
    btDbvtNode* leaf = nullptr;
    int layer = 0;
  };

  ColliderIndex();
  ~ColliderIndex();

  /// Enters a collider, or moves it to its present bounds.
  void Put(Collider& collider);
  void Remove(Collider& collider);

  /// Those whose bounds meet the region, by serial. The list holds until the next search.
  const std::vector<Collider*>& Search(const Bounds& region, LayerMask layers);

 private:
  struct Tree;

  std::vector<std::unique_ptr<Tree>> trees;
  std::vector<Collider*> found;
};

}  // namespace Engine
