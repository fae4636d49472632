#pragma once

#include "engine/ui/rect.h"

namespace Engine {

/// Lines up the active children of its Rect, from the left or from the top, and centres them across the line.
class Layout final : public Behaviour {
 public:
  enum class Direction { Row, Column };

  Direction direction = Direction::Row;
  float spacing = 0;
  /// Where the children go when there is room to spare: from 0 at the start of the line to 1 at its end.
  float align = 0.5f;
  /// Before the first child and after the last.
  Vec2 padding{0};
  /// Makes the Rect as long as the children and the padding.
  bool fit = false;

  void Describe(Members& members) override;
  /// After whatever shows or hides a child.
  int ExecutionOrder() const override { return -Rect::kExecutionOrder; }
  void OnLateFrame() override { Arrange(); }

 private:
  void Arrange();
};

}  // namespace Engine
