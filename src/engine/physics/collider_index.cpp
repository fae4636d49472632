#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

namespace Engine {
namespace {

/// In units: how far a moving collider can go before its tree has to change again.
constexpr float kLeeway = 0.5f;
/// A smaller tree is quick to search however it has grown.
constexpr int kFewLeaves = 16;

btDbvtVolume ToBullet(const Bounds& bounds) {
  return btDbvtVolume::FromMM(Engine::ToBullet(bounds.min), Engine::ToBullet(bounds.max));
}

}  // namespace

struct ColliderIndex::Tree {
  btDbvt boxes;
  btNodeStack stack;
  int insertions = 0;

  /// A level's cells arrive row by row, which grows a tree as lopsided as can be.
  void BalanceIfGrown() {
    if (insertions < std::max(kFewLeaves, boxes.m_leaves / 2)) return;
    boxes.optimizeTopDown(/*bu_treshold=*/4);
    insertions = 0;
  }
};

ColliderIndex::ColliderIndex() = default;
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Put(Collider& collider) {
  Entry& entry = collider.indexEntry;
  btDbvtVolume box = ToBullet(collider.bounds);
  if (entry.leaf) {
    trees[entry.layer]->boxes.update(entry.leaf, box, kLeeway);
    return;
  }
  entry.layer = collider.object().layer;
  while (std::ssize(trees) <= entry.layer) trees.push_back(std::make_unique<Tree>());
  entry.leaf = trees[entry.layer]->boxes.insert(box, &collider);
  ++trees[entry.layer]->insertions;
  trees[entry.layer]->BalanceIfGrown();
}

void ColliderIndex::Remove(Collider& collider) {
  const Entry entry = std::exchange(collider.indexEntry, {});
  if (entry.leaf) trees[entry.layer]->boxes.remove(entry.leaf);
}

const std::vector<Collider*>& ColliderIndex::Search(const Bounds& region, LayerMask layers) {
  struct Gather final : btDbvt::ICollide {
    explicit Gather(std::vector<Collider*>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }
    std::vector<Collider*>& found;
  } gather(found);

  found.clear();
  for (int layer = 0; layer < std::ssize(trees); ++layer) {
    if (!layers.Has(layer)) continue;
    Tree& tree = *trees[layer];
    tree.BalanceIfGrown();
    tree.boxes.collideTVNoStackAlloc(tree.boxes.m_root, ToBullet(region), tree.stack, gather);
  }
  std::erase_if(found, [&](const Collider* collider) { return !Intersect(collider->bounds, region); });
  std::ranges::sort(found, {}, &Collider::serial);
  return found;
}

}  // namespace Engine
