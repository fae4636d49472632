#pragma once

#include <vector>

#include "engine/graphics/picture.h"

namespace Engine {

/// Particles in flight, and how they behave. They live in the world, and owe nothing more to their emitter.
struct ParticleCloud {
  struct Particle {
    Vec3 position, velocity;
    Quat rotation;
    Vec3 spinAxis;
    Color color;
    float size, life, age = 0;
  };

  const Mesh* mesh = nullptr;
  float gravity = 0, drag = 0, spin = 0;
  std::vector<float> grow{1, 1, 0};
  std::vector<Particle> particles;

  void Advance(float seconds);
  void AddDraws(std::vector<MeshDraw>& draws) const;

 private:
  float Growth(const Particle& particle) const;
};

}  // namespace Engine
