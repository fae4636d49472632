/*
 * Routes pointer events to controls and gathers what to draw. Update fits the screen canvases,
 * then gives each press to the topmost control or else to the joystick, while later events go to
 * whatever holds that finger. TakePicture places the world canvases that are in view and walks the
 * object trees, parents before children, so that its lists run from back to front. Hit tests walk
 * the trees in the opposite order, so what is drawn last is asked first.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <ranges>

#include "engine/application.h"

namespace Engine {
namespace {

constexpr const char* kUsualFont = "Fonts/Roboto/Roboto-Black";
constexpr float kDisabledBrightness = 0.8f;
/// How far beyond the window's edge a world canvas's centre may lie with some of it in view, in half windows.
constexpr float kViewMargin = 0.6f;

bool TakesPresses(const Behaviour& behaviour) {
  const auto* graphic = dynamic_cast<const Graphic*>(&behaviour);
  // A Graphic counts only if it blocks input, and among the rest only a Button does. A behaviour
  // that is not running lets presses through.
  return behaviour.IsRunning() && (graphic ? graphic->blocksInput : typeid(behaviour) == typeid(Button));
}

SceneObject* TopmostAt(SceneObject& object, Vec2 pixel) {
  if (!object.IsShown()) return nullptr;
  // Children are drawn over their parent, and later ones over earlier ones. They are asked before
  // the parent's Rect is tested, so a child that sticks out of it can still be hit.
  for (const auto& child : object.children() | std::views::reverse) {
    if (SceneObject* hit = TopmostAt(*child, pixel)) return hit;
  }
  if (std::ranges::none_of(object.behaviours(), [](const auto& own) { return TakesPresses(*own); })) {
    return nullptr;
  }
  const Rect* rect = object.Find<Rect>();
  return rect && rect->Contains(pixel) ? &object : nullptr;
}

/// `draw` comes with the object's transform.
void Collect(const SceneObject& object, UiDraw draw, std::vector<UiDraw>& draws) {
  const Rect* rect = object.Find<Rect>();
  draw.area = rect ? rect->area() : Area();
  if (const Button* button = object.Find<Button>()) {
    const float scale = button->DrawnScale();
    // The offset keeps the centre still: for a centre at 100 and a scale of 0.92 it is 8, and 8 +
    // 92 = 100. Children copy `draw`, so they shrink and darken with the button.
    draw.transform *= Compose({draw.area.Center() * (1 - scale), 0}, kNoRotation, Vec3(scale));
    if (!button->interactable) draw.brightness = kDisabledBrightness;
  }
  const auto add = [&](const auto* graphic) {
    // This skips one graphic only; the children of a transparent one are still drawn.
    if (!graphic || !graphic->IsRunning() || graphic->color.a <= 0) return;
    draw.graphic = graphic;
    draws.push_back(draw);
  };
  add(object.Find<Image>());
  add(object.Find<Text>());

  for (const auto& child : object.children()) {
    const Vec3 scale = child->localScale();
    if (!child->IsActive() || scale.x == 0 || scale.y == 0) continue;
    UiDraw inner = draw;
    inner.transform *= Compose(child->localPosition(), child->localRotation(), scale);
    // An uneven scale counts by its larger axis, so (2, 0.5) doubles the density.
    inner.density *= std::max(std::abs(scale.x), std::abs(scale.y));
    Collect(*child, inner, draws);
  }
}

}  // namespace

void Ui::Add(Canvas& canvas) {
  if (!picture.usualFont) picture.usualFont = &App().content.Load<Font>(kUsualFont);
  if (canvas.space != Canvas::Space::Screen) return worldCanvases.Add(canvas);
  // Removing this canvas first keeps it from being listed twice when it is enabled again. Dead
  // references must go too, because the search below reads the order through each one.
  std::erase_if(screenCanvases, [&](Ref<Canvas> other) { return !other || other.Get() == &canvas; });
  const auto order = [](Ref<Canvas> other) { return other->order; };
  // The upper bound puts a new canvas after those of equal order, and so on top of them.
  screenCanvases.emplace(std::ranges::upper_bound(screenCanvases, canvas.order, {}, order), canvas);
}

void Ui::Update() {
  // Fitting comes before the events, so that hits are tested against this frame's window.
  for (const Ref<Canvas> canvas : screenCanvases) {
    if (canvas) canvas->FitToWindow();
  }
  const Input& input = App().input;
  for (const PointerEvent& event : input.PointerEvents()) {
    if (event.phase == PointerEvent::Phase::Down) {
      Press(event);
    } else {
      DragOrLift(event);
    }
  }
  if (Joystick* stick = RunningJoystick()) {
    stick->FollowKeys(input);
    // Only a backdrop reaches the top corner, and it shuts out the keys and a finger that was down before it.
    const Vec2 corner(1, App().device.ScreenSize().y - 1);
    if (stick->Direction() != Vec2(0) && ControlAt(corner)) stick->Release();
  }
}

SceneObject* Ui::HitAt(Vec2 pixel) const {
  if (SceneObject* control = ControlAt(pixel)) return control;
  return RunningJoystick() ? &joystick->object() : nullptr;
}

SceneObject* Ui::ControlAt(Vec2 pixel) const {
  for (const Ref<Canvas> canvas : screenCanvases | std::views::reverse) {
    if (!canvas || !canvas->IsRunning()) continue;
    if (SceneObject* hit = TopmostAt(canvas->object(), pixel)) return hit;
  }
  return nullptr;
}

Joystick* Ui::RunningJoystick() const { return joystick && joystick->IsRunning() ? joystick.Get() : nullptr; }

void Ui::Press(const PointerEvent& event) {
  const SceneObject* hit = HitAt(event.position);
  if (!hit) return;
  if (Joystick* stick = hit->Find<Joystick>()) stick->Grab(event);
  // A second finger on a held button is ignored, so the first one alone decides whether it clicks.
  if (Button* button = hit->Find<Button>(); button && button->IsRunning() && !button->finger) {
    // Buttons stay listed after a lift, a disable or a change of focus has cleared their finger;
    // they are dropped here, at the next press.
    std::erase_if(heldButtons, [](Ref<Button> held) { return !held || !held->finger; });
    button->finger = event.pointer;
    button->fingerIsInside = true;
    heldButtons.emplace_back(button);
  }
}

void Ui::DragOrLift(const PointerEvent& event) {
  if (Joystick* stick = RunningJoystick()) stick->Follow(event);
  const auto held = std::ranges::find_if(
      heldButtons, [&](Ref<Button> button) { return button && button->finger == event.pointer; });
  if (held == heldButtons.end()) return;
  Button& button = **held;
  // The button must also be the topmost control there, so a blocking graphic that has since
  // appeared over it prevents the click.
  button.fingerIsInside = ControlAt(event.position) == &button.object();
  if (event.phase != PointerEvent::Phase::Up) return;
  // Cleared before the click is raised, so its handlers find the button already released.
  button.finger.reset();
  if (button.fingerIsInside && button.interactable) button.Guarded([&] { button.clicked.Raise(); });
}

void Ui::FindCanvasesInView(const Viewpoint& viewpoint) {
  const Vec2 window = App().device.ScreenSize();
  const Mat4 worldToClip = viewpoint.WorldToClip(window.x / window.y);
  // With a fourth component of 0 the camera's position has no effect, which leaves the clip height
  // of one unit. If that is 2 in a window 1000 high, a unit takes 1000 pixels at w = 1 and 100 at
  // w = 10.
  const float pixelsPerUnit = (worldToClip * Vec4(viewpoint.rotation * kUp, 0)).y * window.y / 2;  // at w = 1
  inView.clear();
  worldCanvases.ForEach([&](const Canvas& canvas) {
    const SceneObject& object = canvas.object();
    const Vec4 clip = worldToClip * Vec4(object.position(), 1);
    // Compared without dividing by w, so that a centre behind the camera, where w is negative,
    // fails the test instead of being mirrored into view.
    if (clip.z < -clip.w || std::max(std::abs(clip.x), std::abs(clip.y)) > clip.w * (1 + kViewMargin)) return;
    const float density = std::abs(object.scale().y) * pixelsPerUnit / clip.w;
    if (density == 0) return;
    // Maps -1..1 to the window: 0.5 across a width of 1000 gives 750.
    const Vec3 pixel((Vec2(clip) / clip.w + 1.0f) * window / 2.0f, 0);
    const bool floats = canvas.space == Canvas::Space::Floating;
    inView.push_back(
        {&canvas, floats ? Compose(pixel, kNoRotation, Vec3(density)) : object.matrix(), density, clip.z});
  });
  // Within one order the farther canvas comes first, so nearer ones cover it; x settles ties in
  // distance.
  std::ranges::sort(inView, {}, [](const PlacedCanvas& placed) {
    return std::tuple(placed.canvas->order, -placed.distance, placed.transform[3].x);
  });
}

const UiPicture& Ui::TakePicture(const Viewpoint& viewpoint) {
  picture.inWorld.clear();
  picture.onScreen.clear();
  FindCanvasesInView(viewpoint);
  for (const PlacedCanvas& placed : inView) {
    Collect(placed.canvas->object(), {.transform = placed.transform, .density = placed.density},
            placed.canvas->space == Canvas::Space::World ? picture.inWorld : picture.onScreen);
  }
  // These join the list that already holds the floating canvases, and so are drawn over them.
  for (const Ref<Canvas> canvas : screenCanvases) {
    if (!canvas || !canvas->IsRunning()) continue;
    const SceneObject& object = canvas->object();
    Collect(object, {.transform = object.matrix(), .density = object.localScale().x}, picture.onScreen);
  }
  return picture;
}

}  // namespace Engine
