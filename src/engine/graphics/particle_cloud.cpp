/*
 * Ages and moves particles, and turns each into one mesh draw whose size follows the `grow` curve.
 */
#include "engine/graphics/particle_cloud.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleCloud::Advance(float seconds) {
  // Exponential, so that two half steps slow a particle as much as one whole step.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - kUp * gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

float ParticleCloud::Growth(const Particle& particle) const {
  // Needs a `grow` that is not empty, or the subtraction wraps round; ParticleEmitter::OnLoad()
  // checks this.
  const size_t last = grow.size() - 1;
  // With grow {1, 1, 0} and three quarters of life gone, steps is 1.5, halfway from 1 to 0: a
  // growth of 0.5.
  const float steps = particle.age / particle.life * static_cast<float>(last);
  const size_t step = std::min(static_cast<size_t>(steps), last);
  return glm::mix(grow[step], grow[std::min(step + 1, last)], steps - static_cast<float>(step));
}

void ParticleCloud::AddDraws(std::vector<MeshDraw>& draws) const {
  if (!mesh) return;
  for (const Particle& particle : particles) {
    const Quat rotation =
        glm::angleAxis(glm::radians(spin * particle.age), particle.spinAxis) * particle.rotation;
    const Mat4 transform = Compose(particle.position, rotation, Vec3(particle.size * Growth(particle)));
    draws.push_back({mesh, transform, particle.color, /*castsShadow=*/false});
  }
}

}  // namespace Engine
