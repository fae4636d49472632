#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class VirtualCamera;

/// What the screen shows: the view along its object's z axis.
class Camera final : public Behaviour {
 public:
  /// The camera that is drawn. Throws when the scene shows none.
  static Camera& Main();

  /// Degrees from the bottom of the screen to its top.
  float fieldOfView = 45;
  bool orthographic = false;
  /// Half the height of an orthographic view, in units.
  float orthographicSize = 5;

  /// x and y run from 0 to 1 across the screen, from the bottom left; z is the distance ahead.
  Vec3 WorldToViewport(Vec3 point) const;

  void Describe(Members& members) override;
  void OnEnable() override;

 private:
  friend class Graphics;

  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  Viewpoint View() const;
  void Obey(VirtualCamera& camera, float seconds);

  Ref<VirtualCamera> driver;
  bool wasDriven = false;
  Pose steady;  // without the shake
  Pose blendFrom;
  float blendLeft = 0;  // seconds
};

}  // namespace Engine
