#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/roster.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_picture.h"

namespace Engine {

/// Knows the canvases that are shown: it hands each press to what lies under it, and lists what to draw.
class Ui {
 public:
  /// Follows the window's size and delivers the frame's input.
  void Update();

  /// What a press at this pixel would go to: the topmost object with a Button or with a Graphic that blocks
  /// input, or else the joystick's. Null when nothing would take it.
  SceneObject* HitAt(Vec2 pixel) const;

  /// Holds until the next call.
  const UiPicture& TakePicture(const Viewpoint& viewpoint);

  /// For as long as it runs.
  void Add(Canvas& canvas);
  void Add(Joystick& stick) { joystick = stick; }

 private:
  struct PlacedCanvas {
    const Canvas* canvas;
    Mat4 transform;
    float density;
    float distance;
  };

  SceneObject* ControlAt(Vec2 pixel) const;
  Joystick* RunningJoystick() const;
  void Press(const PointerEvent& event);
  void DragOrLift(const PointerEvent& event);
  void FindCanvasesInView(const Viewpoint& viewpoint);

  std::vector<Ref<Canvas>> screenCanvases;  // from back to front
  Roster<Canvas> worldCanvases;
  Ref<Joystick> joystick;
  std::vector<Ref<Button>> heldButtons;

  std::vector<PlacedCanvas> inView;
  UiPicture picture;
};

}  // namespace Engine
