/*
 * Turns the pose of whichever virtual camera is driving into the real camera's view, and projects
 * world points onto the screen. Obey keeps a shake-free pose in `steady` from call to call; blends
 * start from that pose, and noise is added only to what the object is given.
 */
#include "engine/graphics/camera.h"

#include "engine/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/virtual_camera.h"

namespace Engine {

Camera& Camera::Main() { return SceneObject::Required(App().graphics().MainCamera()); }

Viewpoint Camera::View() const {
  return {object().position(), object().rotation(), fieldOfView, orthographic ? orthographicSize : 0};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec2 screen = App().device.ScreenSize();
  const Vec4 clip = View().WorldToClip(screen.x / screen.y) * Vec4(point, 1);
  // In perspective w is 0 for a point level with the camera; it lands at the centre, 0.5, instead
  // of dividing by zero.
  const Vec2 place = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {place * 0.5f + 0.5f, glm::dot(point - object().position(), object().forward())};
}

void Camera::Obey(VirtualCamera& camera, float seconds) {
  if (driver.Get() != &camera) {
    // The first driver takes over at once: there is no view yet to blend from.
    blendLeft = wasDriven ? camera.blendTime : 0;
    // Still last frame's pose here, so even a switch in mid-blend starts without a jump.
    blendFrom = steady;
    driver = camera;
    wasDriven = true;
  }
  steady = {camera.object().position(), camera.object().rotation()};
  blendLeft = std::max(blendLeft - seconds, 0.0f);
  if (blendLeft > 0) {
    // The old view's share falls from 1 to 0: with a blendTime of 2 and 0.5 left it is about 0.16.
    const float share = glm::smoothstep(0.0f, camera.blendTime, blendLeft);
    steady = {glm::mix(steady.position, blendFrom.position, share),
              Slerp(steady.rotation, blendFrom.rotation, share)};
  }

  CameraNoise* noise = camera.object().Find<CameraNoise>();
  object().SetPosition(steady.position);
  object().SetRotation(noise ? steady.rotation * noise->Advance(seconds) : steady.rotation);
}

void Camera::Describe(Members& members) {
  members("fieldOfView", fieldOfView);
  members("orthographic", orthographic);
  members("orthographicSize", orthographicSize);
}

void Camera::OnEnable() { App().graphics().cameras.Add(*this); }

}  // namespace Engine
