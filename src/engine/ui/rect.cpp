/*
 * Derives each rectangle from the one above it. Fit finds the anchor point and the size, and a
 * changed area is passed on to the descendants through FitChildren.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"

namespace Engine {

void Rect::SetAnchoredPosition(Vec2 value) {
  object().SetLocalPosition({anchorPoint + value, object().localPosition().z});
}

void Rect::SetSize(Vec2 value) {
  // Only the part beyond the stretch is kept, so the size still follows the parent. With stretch 1
  // in a parent 1000 wide, asking for 900 stores -100.
  extraSize = value - ParentArea().Size() * stretch;
  Fit();
}

bool Rect::Contains(Vec2 pixel) const {
  const Mat4& pose = object().matrix();
  const glm::mat2 axes(pose);
  // A pose scaled to nothing has no inverse, and then no point counts as inside.
  return glm::determinant(axes) != 0 && ownArea.Contains(glm::inverse(axes) * (pixel - Vec2(pose[3])));
}

void Rect::FitChildren(const SceneObject& parent) {
  for (const auto& child : parent.children()) {
    if (Rect* rect = child->Find<Rect>()) rect->Fit();
    FitChildren(*child);
  }
}

void Rect::Describe(Members& members) {
  // The offset is derived from the local position, so a copy is described, and written back only
  // if that changed it.
  Vec2 at = anchoredPosition();
  members("anchor", anchor);
  members("at", at);
  members("size", extraSize);
  members("pivot", pivot);
  members("stretch", stretch);
  members("coversWindow", coversWindow);
  if (at != anchoredPosition()) SetAnchoredPosition(at);
}

Area Rect::ParentArea() const {
  if (object().Find<Canvas>()) return {};
  for (const SceneObject* above = object().parent(); above; above = above->parent()) {
    const Canvas* canvas = above->Find<Canvas>();
    if (canvas && canvas->space == Canvas::Space::Screen) {
      return coversWindow ? canvas->window() : canvas->column();
    }
    if (const Rect* rect = above->Find<Rect>(); rect && !coversWindow) return rect->ownArea;
    // A canvas that is not a screen one ends the climb, after its own Rect has had its turn as the
    // parent.
    if (canvas) break;
  }
  return {};
}

void Rect::Fit() {
  const Area parent = ParentArea();
  const Vec2 share = coversWindow ? Vec2(1) : stretch;
  // A stretched axis is anchored to a span of the parent, and the pivot picks the point within that span.
  const Vec2 point = parent.At(glm::mix(anchor, pivot, share));
  if (point != anchorPoint) {
    // Read before the anchor point changes, since it is relative to it. At position 30 with the
    // anchor at 10 the offset is 20, so an anchor moved to 50 puts the object at 70.
    const Vec2 offset = anchoredPosition();
    anchorPoint = point;
    SetAnchoredPosition(offset);
  }
  const Vec2 fitted = parent.Size() * share + extraSize;
  // The pivot is the origin of the area: with pivot 0.25 and width 400 it runs from -100 to 300.
  const Area area{-pivot * fitted, (1.0f - pivot) * fitted};
  if (std::exchange(ownArea, area) != area) FitChildren(object());
}

}  // namespace Engine
