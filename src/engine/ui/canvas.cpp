/*
 * Scales a fixed design size to the window, and refits the rectangles below when the area in
 * design pixels changes.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

constexpr Vec2 kDesignSize{1080, 1920};
constexpr float kWidestColumn = 1440;  // 3:4

}  // namespace

float Canvas::ScaleFor(Vec2 windowPixels) {
  // The smaller ratio wins, so the whole design fits: 1080 by 2400 pixels give min(1, 1.25) = 1,
  // and the canvas becomes 2400 high.
  return std::min(windowPixels.x / kDesignSize.x, windowPixels.y / kDesignSize.y);
}

Area Canvas::column() const {
  const Vec2 size = windowArea.Size();
  return Area::Around(Vec2(0), {std::min(size.x, kWidestColumn), size.y});
}

void Canvas::FitToWindow() {
  const Vec2 pixels = App().device.ScreenSize();
  const float scale = ScaleFor(pixels);
  object().SetLocalPosition({pixels / 2.0f, 0});
  object().SetLocalScale(Vec3(scale));
  const Area area = Area::Around(Vec2(0), pixels / scale);
  if (std::exchange(windowArea, area) != area) Rect::FitChildren(object());
}

void Canvas::Describe(Members& members) {
  members("space", space);
  members("order", order);
}

void Canvas::OnEnable() {
  // The Rects below measure themselves against this area, and they come one step later in
  // execution order.
  if (space == Space::Screen) FitToWindow();
  App().ui().Add(*this);
}

}  // namespace Engine
