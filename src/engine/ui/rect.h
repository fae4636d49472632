#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/area.h"

namespace Engine {

/// A UI object's rectangle, in design pixels with y up. The object's local position is the rectangle's pivot,
/// and can be set or tweened like any other; when the parent's rectangle changes, it keeps its offset from
/// its anchors.
class Rect final : public Behaviour {
 public:
  /// Before the game's behaviours, which may read a position as soon as they are created.
  static constexpr int kExecutionOrder = -30000;

  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition() const { return Vec2(object().localPosition()) - anchorPoint; }
  void SetAnchoredPosition(Vec2 value);
  Vec2 size() const { return ownArea.Size(); }
  void SetSize(Vec2 value);
  /// In the object's own space.
  const Area& area() const { return ownArea; }
  /// Whether a point of the screen lies in it. For a screen canvas only.
  bool Contains(Vec2 pixel) const;

  /// Brings the rectangles under `parent`, hidden ones too, in line with a change to its own.
  static void FitChildren(const SceneObject& parent);

  void Describe(Members& members) override;
  int ExecutionOrder() const override { return kExecutionOrder; }
  void OnEnable() override { Fit(); }

 private:
  Area ParentArea() const;
  void Fit();

  Vec2 anchor{0.5f};
  Vec2 stretch{0};
  Vec2 pivot{0.5f};
  Vec2 extraSize{0};  // beyond what stretching gives
  bool coversWindow = false;

  Vec2 anchorPoint{0};  // in the parent's space
  Area ownArea;
};

}  // namespace Engine
