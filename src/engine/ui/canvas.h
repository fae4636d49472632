#pragma once

#include "engine/ui/rect.h"

namespace Engine {

/// The root of a tree of UI objects, which are drawn in hierarchy order. Canvases do not nest.
class Canvas final : public Behaviour {
 public:
  enum class Space {
    /// Over everything, and the only kind that takes input. It poses its own object, so that the world x and
    /// y of the objects on it are pixels from the bottom left of the window.
    Screen,
    /// In the world as it is posed, and hidden by what stands before it.
    World,
    /// At its place in the world, but turned to the camera and drawn over the world.
    Floating
  };

  Space space = Space::Screen;
  /// Among canvases of one space, the higher order is drawn on top.
  int order = 0;

  /// The pixels that one design pixel takes in a window of that size.
  static float ScaleFor(Vec2 windowPixels);
  /// A screen canvas's whole window, and the part of it that the UI keeps to, in the canvas's own space.
  const Area& window() const { return windowArea; }
  Area column() const;
  void FitToWindow();

  void Describe(Members& members) override;
  int ExecutionOrder() const override { return Rect::kExecutionOrder - 1; }
  void OnEnable() override;

 private:
  Area windowArea;
};

}  // namespace Engine
