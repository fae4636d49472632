/*
 * Arranges in two passes: the first adds up the children's lengths, and the second places them,
 * after the Rect has been resized if it is to fit.
 */
#include "engine/ui/layout.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachItem(const SceneObject& parent, Visit visit) {
  for (const auto& child : parent.children()) {
    if (const Rect* rect = child->IsActive() ? child->Find<Rect>() : nullptr) visit(*child, rect->area());
  }
}

}  // namespace

void Layout::Describe(Members& members) {
  members("direction", direction);
  members("spacing", spacing);
  members("align", align);
  members("padding", padding);
  members("fit", fit);
}

void Layout::Arrange() {
  const int axis = direction == Direction::Row ? 0 : 1;
  const Vec2 forward = direction == Direction::Row ? Vec2(1, 0) : Vec2(0, -1);

  // Starting one spacing short leaves gaps only between items. With no items the sum stays at
  // -spacing, which the max below raises to 0.
  float length = -spacing;
  ForEachItem(object(), [&](const SceneObject& item, const Area& area) {
    // Inner layouts go first because they may resize themselves. `area` refers to the child's own
    // field, so the next line reads the new size.
    if (Layout* inner = item.Find<Layout>()) inner->Arrange();
    length += area.Size()[axis] + spacing;
  });
  length = std::max(length, 0.0f) + padding[0] + padding[1];

  Rect& rect = object().Get<Rect>();
  Vec2 size = rect.size();
  if (fit && std::exchange(size[axis], length) != length) rect.SetSize(size);

  // Measured from the centre along `forward`. With size 500, length 300, align 0.5 and no padding
  // it is 100 - 250 = -150, so the items span -150 to 150.
  float along = (size[axis] - length) * align + padding[0] - size[axis] / 2;
  ForEachItem(object(), [&](SceneObject& item, const Area& area) {
    const float extent = area.Size()[axis];
    item.SetLocalPosition({rect.area().Center() + forward * (along + extent / 2) - area.Center(), 0});
    along += extent + spacing;
  });
}

}  // namespace Engine
