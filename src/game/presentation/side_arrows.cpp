/*
 * Keeps an arrow at the edge of the screen that points toward a world object. In each frame
 * SideArrowView decides whether to show itself, projects the ground direction from center to
 * target onto the screen, and derives both the arrow's angle and its place from that. The system
 * below ties arrows to buildings at the start and again when one is bought.
 */
#include "game/presentation/side_arrows.h"

#include "game/world/base_view.h"

namespace {

/// Which way a direction over the ground runs on the screen; zero for one that has no way there.
Vec2 ScreenDirection(Vec3 worldDirection, const Camera& camera) {
  const Vec3 forward = camera.object().forward();
  // Takes out the part that runs along the line of sight, leaving what can be seen as movement
  // across the screen.
  const Vec3 across = Normalized(worldDirection - forward * glm::dot(worldDirection, forward));
  const float yaw = EulerAngles(camera.object().rotation()).y;
  // Ground x and z are used as screen x and y, then turned by the camera's yaw to undo its
  // heading: at a yaw of 90, (1, 0) becomes (0, 1), which is up.
  return Normalized(Euler({0, 0, yaw}) * Vec3(across.x, across.z, 0));
}

}  // namespace

SideArrowView& SideArrowView::Init(Camera& camera, SceneObject& from, SceneObject& to) {
  cam = camera;
  center = from;
  target = to;
  work = true;
  return *this;
}

void SideArrowView::Active(bool status) {
  // The scale is written only when the status changes. Hiding by scale leaves the object active,
  // so OnFrame() goes on running and can show it again.
  if (std::exchange(active, status) != status) object().SetLocalScale(status ? kOne : kZero);
}

void SideArrowView::OnFrame() {
  if (!cam) cam = Camera::Main();
  // With hideIfOnScreen set, the arrow hides while the target is in view; without it, while the
  // target is out of view. The null test has to come first, as the last one reads the target's
  // position.
  if (!target || !work || hideIfOnScreen == WorldPointInScreenBounds(target->position(), *cam, treshold)) {
    return Active(false);
  }
  const Vec3 direction = Normalized(XZ(target->position() - center->position()));
  // A direction with no way on the screen has to stop here, because the clamped position below
  // would divide zero by zero.
  Active(ScreenDirection(direction, *cam) != Vec2(0));
  if (!active) return;
  arrow->SetRotation(GetScreenRotationFromWorldDirection(direction, *cam));
  object().SetPosition(Vec3(GetClampedScreenPositionFromWorldPoint(direction, *cam, treshold), 0));
}

bool SideArrowView::WorldPointInScreenBounds(Vec3 worldPoint, const Camera& camera, float treshold) {
  const Vec3 point = camera.WorldToViewport(worldPoint);
  return std::min(point.x, point.y) >= treshold && std::max(point.x, point.y) <= 1 - treshold;
}

Quat SideArrowView::GetScreenRotationFromWorldDirection(Vec3 worldDirection, const Camera& camera) const {
  const Vec2 way = ScreenDirection(worldDirection, camera);
  // The angle counts from up: (0, 1) gives 0 and (1, 0) gives -90, to which the picture's own
  // offset is added.
  return Euler({0, 0, glm::degrees(std::atan2(-way.x, way.y)) + arrowImageAngle});
}

Vec2 SideArrowView::GetClampedScreenPositionFromWorldPoint(Vec3 worldDirection, const Camera& camera,
                                                           float treshold) {
  const Vec2 screen = App().device.ScreenSize();
  // In a window that is little more than a strip, the margin leaves no room across it.
  const Vec2 halfBorder = glm::max(screen - std::max(screen.x, screen.y) * treshold, 1.0f) / 2.0f;
  const Vec2 way = ScreenDirection(worldDirection, camera);
  const Vec2 reach = glm::abs(way) / halfBorder;
  // Dividing by the larger reach stretches the direction until it meets the nearer border. With
  // those sizes, (1, 0) has a reach of 1/450 and lands 450 pixels right of the middle.
  return screen / 2.0f + way / std::max(reach.x, reach.y);
}

void SideArrowView::Describe(Members& members) {
  members("hideIfOnScreen", hideIfOnScreen);
  members("treshold", treshold);
  members("arrow", arrow);
  members("center", center);
  members("arrowImageAngle", arrowImageAngle);
  members("target", target);
  members("work", work);
  members("cam", cam);
}

void ArrowsUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("ArrowViews", ArrowViews);
}

void UpdateArrowUISystem::OnInit() {
  filterBuilding = world().Filter<Building>();
  filterBuildingBought = eventWorld().Filter<BuildingBoughtEvent>();
  SetArrows();
}

void UpdateArrowUISystem::SetArrows() {
  for (Entity building : filterBuilding) {
    const auto entry = screen->ArrowViews.find(pool().Building.Get(building).Type);
    if (entry == screen->ArrowViews.end()) continue;
    SideArrowView& arrow =
        entry->second->Init(Camera::Main(), game->PlayerView->object(), pool().ObjectOf(building));
    // Has to follow Init(), which sets work to true even for a building that is still at level 0.
    arrow.work = pool().Level.Get(building).Value > 0;
  }
}
