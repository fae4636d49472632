#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Throws out small meshes (see content/README.md). It starts whenever its object is shown.
class ParticleEmitter final : public Behaviour {
 public:
  /// From the start, together with the emitters beneath it.
  void Play();
  /// No new particles come, from this emitter or those beneath it.
  void Stop();

  void Describe(Members& members) override;
};

}  // namespace Engine
