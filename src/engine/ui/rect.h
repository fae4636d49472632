#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// A UI object's rectangle, in design pixels with y up. The object's local position is the rectangle's pivot,
/// and can be set or tweened like any other; when the parent's rectangle changes, it keeps its offset from
/// its anchors.
class Rect final : public Behaviour {
 public:
  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  Vec2 size() const;
  void SetSize(Vec2 value);

  void Describe(Members& members) override;
};

}  // namespace Engine
