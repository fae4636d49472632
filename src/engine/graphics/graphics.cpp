/*
 * Moves the cameras and particles once a frame, then flattens what is visible into a list of
 * draws. Update changes the state that TakePicture reads, and both pick the main camera through
 * Latest. Cameras run on unscaled time and particles on scaled time, so slowing the game leaves
 * the view's speed alone.
 */
#include "engine/graphics/graphics.h"

#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/virtual_camera.h"

namespace Engine {
namespace {

template <class T>
T* Latest(Roster<T>& roster) {
  // Stays null when the roster is empty; otherwise the last one visited wins.
  T* latest = nullptr;
  roster.ForEach([&](T& behaviour) { latest = &behaviour; });
  return latest;
}

}  // namespace

Vec4 Graphics::GlobalVector(const std::string& name) const {
  const auto found = picture.shaderValues.find(name);
  return found == picture.shaderValues.end() ? Vec4(0) : found->second;
}

Camera* Graphics::MainCamera() { return Latest(cameras); }

void Graphics::Update() {
  const Time& time = App().time;
  // All track before the main camera obeys, so that it copies a pose from this frame.
  virtualCameras.ForEach([&](VirtualCamera& camera) { camera.Track(time.unscaledDelta); });
  Camera* camera = MainCamera();
  VirtualCamera* driver = Latest(virtualCameras);
  if (camera && driver) camera->Obey(*driver, time.unscaledDelta);

  // The emitter clears its busy flag before it answers false, so a later Restart() adds it again.
  busyEmitters.ForEach([&](ParticleEmitter& emitter) { return emitter.Advance(time.delta); });
  for (ParticleCloud& cloud : strayClouds) cloud.Advance(time.delta);
  std::erase_if(strayClouds, [](const ParticleCloud& cloud) { return cloud.particles.empty(); });
}

const Picture& Graphics::TakePicture() {
  picture.draws.clear();
  const Lighting* lighting = Latest(lightings);
  picture.light = lighting ? lighting->light : Daylight();
  const Camera* camera = MainCamera();
  // The light is already set, so a picture without a camera still has its haze colour.
  if (!camera) return picture;

  picture.viewpoint = camera->View();
  renderers.ForEach([&](const MeshRenderer& renderer) {
    if (!renderer.mesh) return;
    picture.draws.push_back({renderer.mesh, renderer.object().matrix(), renderer.tint, renderer.castsShadow});
  });
  busyEmitters.ForEach([&](const ParticleEmitter& emitter) { emitter.cloud.AddDraws(picture.draws); });
  for (const ParticleCloud& cloud : strayClouds) cloud.AddDraws(picture.draws);
  return picture;
}

}  // namespace Engine
