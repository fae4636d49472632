#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_cloud.h"

namespace Engine {

/// Throws out small meshes (see content/README.md). It starts whenever its object is shown. Particles live in
/// the world: they do not move with the emitter, and they fly on when it is hidden or destroyed.
class ParticleEmitter final : public Behaviour {
 public:
  enum class WhenDone { Stay, Hide, Destroy };

  /// From the start, together with the emitters beneath it, and with the burst at once: the object may be
  /// about to go. Shows the object again if it has hidden itself.
  void Play();
  /// No new particles come, from this emitter or those beneath it.
  void Stop();

  void Describe(Members& members) override;
  void OnLoad() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;

  void Restart();
  /// False once there is nothing left to do.
  bool Advance(float seconds);
  void Emit(float seconds);
  void Spawn();
  /// False while it waits for the emitters beneath it.
  bool Conclude();
  bool IsSpent() const { return !emitting && cloud.particles.empty(); }

  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool loop = false;
  Vec2 life{1}, speed{1}, size{1};
  float spread = 180;
  Vec3 area = kZero;
  std::vector<Color> colors;
  WhenDone whenDone = WhenDone::Stay;

  ParticleCloud cloud;
  float elapsed = 0;  // of `duration`
  float owed = 0;     // particles that are due
  bool emitting = false;
  bool busy = false;  // on Graphics' roster
};

}  // namespace Engine
