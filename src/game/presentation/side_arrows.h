#pragma once

#include <map>

#include "engine/graphics/camera.h"
#include "game/framework/game_system.h"
#include "game/framework/ui_screen.h"

/// Sits on the edge of the screen, and points at something in the world that is out of view.
class SideArrowView final : public Behaviour {
 public:
  Ref<SceneObject> target;
  bool work = true;

  SideArrowView& Init(Camera& camera, SceneObject& from, SceneObject& to);
  void Active(bool status);

  /// Whether the point shows at least `treshold` of the screen away from its edges.
  static bool WorldPointInScreenBounds(Vec3 worldPoint, const Camera& camera, float treshold);
  static Vec3 XZ(Vec3 vector) { return {vector.x, 0, vector.z}; }
  Quat GetScreenRotationFromWorldDirection(Vec3 worldDirection, const Camera& camera) const;
  /// In pixels: where a ray from the middle of the screen meets its border, less the margin.
  static Vec2 GetClampedScreenPositionFromWorldPoint(Vec3 worldDirection, const Camera& camera,
                                                     float treshold);

  void Describe(Members& members) override;
  void OnFrame() override;

 private:
  bool hideIfOnScreen = true;
  float treshold = 0.05f;
  /// The child that turns, and the degrees by which its picture is off from pointing up.
  Ref<SceneObject> arrow;
  float arrowImageAngle = 180;
  Ref<SceneObject> center;
  Ref<Camera> cam;
  bool active = true;
};

namespace Source::Scripts::inline UI {

class ArrowsUIScreen final : public UIScreen {
 public:
  std::map<BuildingType, Ref<SideArrowView>> ArrowViews;

  void Describe(Members& members) override;
};

}  // namespace Source::Scripts::inline UI

namespace Source::Scripts::inline System {

/// Points each edge arrow at the building of its type, once that is built.
class UpdateArrowUISystem final : public GameSystemWithScreen<ArrowsUIScreen> {
 public:
  void OnInit() override;
  void OnUpdate() override {
    if (!filterBuildingBought.IsEmpty()) SetArrows();
  }

 private:
  void SetArrows();

  Ecs::Filter filterBuilding, filterBuildingBought;
};

}  // namespace Source::Scripts::inline System
