#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/graphics/particle_cloud.h"
#include "engine/graphics/picture.h"
#include "engine/scene/roster.h"

namespace Engine {

class Camera;
class Lighting;
class MeshRenderer;
class ParticleEmitter;
class VirtualCamera;

/// Knows all that can be seen in the world. It moves the cameras and the particles, with or without a window,
/// and tells a host what to draw.
class Graphics {
 public:
  void SetGlobalVector(const std::string& name, Vec4 value) { picture.shaderValues[name] = value; }
  /// Shaders see it as the x of a vector.
  void SetGlobalFloat(const std::string& name, float value) { SetGlobalVector(name, {value, 0, 0, 0}); }
  /// Zero for a name that was never set.
  Vec4 GlobalVector(const std::string& name) const;
  float GlobalFloat(const std::string& name) const { return GlobalVector(name).x; }

  /// The camera that was shown last, or null.
  Camera* MainCamera();

  /// When a scene has been unloaded.
  void DropParticles() { strayClouds.clear(); }
  /// After the late updates.
  void Update();
  /// The world as it stands, which is empty without a camera. Holds until the next call.
  const Picture& TakePicture();

 private:
  friend class Camera;
  friend class Lighting;
  friend class MeshRenderer;
  friend class ParticleEmitter;
  friend class VirtualCamera;

  Roster<Camera> cameras;
  Roster<VirtualCamera> virtualCameras;
  Roster<Lighting> lightings;
  Roster<MeshRenderer> renderers;
  Roster<ParticleEmitter> busyEmitters;
  /// Of emitters that have stopped running.
  std::vector<ParticleCloud> strayClouds;
  RandomStream particleRandom{0};  // apart from the game's, so that an effect never changes play
  Picture picture;
};

}  // namespace Engine
