/*
 * Releases particles over time and decides when an effect is over. Restart() puts the emitter on
 * Graphics' busy roster, whose updates call Advance(): it moves the cloud, lets Emit() turn rate
 * and bursts into whole particles, and ends through Conclude(). `owed` carries the fraction of a
 * particle between calls, and `busy` keeps the emitter from joining the roster twice.
 */
#include "engine/graphics/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/graphics/graphics.h"

namespace Engine {
namespace {

/// Evenly spread over the directions within `degrees` of the y axis.
Vec3 RandomDirection(RandomStream& random, float degrees) {
  // Equal steps in height cover equal areas of a sphere, whereas evenly drawn angles would crowd
  // round the axis. At 180 degrees y runs from -1 to 1, the whole sphere.
  const float y = random.Float(std::cos(glm::radians(degrees)), 1);
  const float angle = glm::radians(random.Float(0, 360));
  const float flat = std::sqrt(std::max(1 - y * y, 0.0f));
  return {flat * std::cos(angle), y, flat * std::sin(angle)};
}

}  // namespace

void ParticleEmitter::Play() {
  // Comes first, since the loop skips emitters that are not running.
  if (whenDone == WhenDone::Hide) object().SetActive(true);
  for (const auto& emitter : object().FindAllInChildren<ParticleEmitter>()) {
    if (!emitter->IsRunning()) continue;
    emitter->Restart();
    // No time passes, but the burst that Restart() has just made due is spawned.
    emitter->Emit(0);
  }
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : object().FindAllInChildren<ParticleEmitter>()) {
    emitter->emitting = false;
    emitter->owed = 0;
  }
}

void ParticleEmitter::Describe(Members& members) {
  members("shapes", cloud.mesh);
  members("burst", burst);
  members("rate", rate);
  members("duration", duration);
  members("loop", loop);
  members("life", life);
  members("speed", speed);
  members("size", size);
  members("spread", spread);
  members("area", area);
  members("gravity", cloud.gravity);
  members("drag", cloud.drag);
  members("spin", cloud.spin);
  members("grow", cloud.grow);
  members("colors", colors);
  members("whenDone", whenDone);
}

void ParticleEmitter::OnLoad() {
  if (cloud.grow.empty()) throw DataError("expected at least one size in grow");
  if (std::min(life.x, life.y) <= 0) throw DataError("expected a life above 0");
}

void ParticleEmitter::OnEnable() {
  // Makes Restart() add the emitter to the roster, whatever state it was hidden in.
  busy = false;
  Restart();
}

void ParticleEmitter::OnDisable() {
  if (cloud.particles.empty()) return;
  // A copy, so the emitter keeps its mesh and settings for the next time it is shown; only its
  // particles are then cleared, lest they be drawn twice.
  App().graphics().strayClouds.push_back(cloud);
  cloud.particles.clear();
}

void ParticleEmitter::Restart() {
  emitting = true;
  elapsed = 0;
  owed = static_cast<float>(burst);
  if (!std::exchange(busy, true)) App().graphics().busyEmitters.Add(*this);
}

bool ParticleEmitter::Advance(float seconds) {
  // Moves the old particles before new ones are born, so a newborn is first drawn where it was
  // spawned.
  cloud.Advance(seconds);
  if (emitting) Emit(seconds);

  if (!IsSpent() || !Conclude()) return true;
  busy = false;
  return false;
}

// Particles are born here and not in Restart(), since an effect is often put in its place after it is shown.
void ParticleEmitter::Emit(float seconds) {
  // A single run counts only the time left: at a rate of 10, with 0.05 of the duration left, a
  // step of 0.1 adds 0.5 and not 1.
  owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
  elapsed += seconds;
  if (loop && duration > 0 && elapsed >= duration) {
    // The overshoot counts towards the next round. A step longer than several rounds still brings
    // one burst.
    elapsed = std::fmod(elapsed, duration);
    owed += static_cast<float>(burst);
  }
  emitting = loop || elapsed < duration;
  for (; owed >= 1; --owed) Spawn();
}

void ParticleEmitter::Spawn() {
  RandomStream& random = App().graphics().particleRandom;
  const auto within = [&](Vec2 range) { return random.Float(range.x, range.y); };
  // A point in a box centred on the object. The matrix below turns and scales it, while the
  // direction is only rotated and speed and size follow the y scale.
  const Vec3 place = area * Vec3{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
  const Vec3 direction = object().rotation() * RandomDirection(random, spread);
  const float scale = std::abs(object().scale().y);
  // One that does not spin keeps the object's own bearing, as a ring on the ground must.
  const Quat tumble = cloud.spin == 0 ? kNoRotation : Euler({within({0, 360}), within({0, 360}), 0});
  cloud.particles.push_back(
      {.position = object().matrix() * Vec4(place, 1),
       .velocity = direction * within(speed) * scale,
       .rotation = object().rotation() * tumble,
       .spinAxis = RandomDirection(random, 180),
       .color = colors.empty() ? Color() : colors[random.Int(0, static_cast<int>(colors.size()))],
       .size = within(size) * scale,
       .life = within(life)});
}

// A false answer keeps the emitter on the roster, so it asks again at the next update. It is
// itself spent by now, so only another emitter can hold it back.
bool ParticleEmitter::Conclude() {
  if (whenDone == WhenDone::Stay) return true;
  const auto isAlive = [](Ref<ParticleEmitter> emitter) {
    return emitter->IsRunning() && !emitter->IsSpent();
  };
  if (std::ranges::any_of(object().FindAllInChildren<ParticleEmitter>(), isAlive)) return false;
  if (whenDone == WhenDone::Hide) {
    object().SetActive(false);
  } else {
    object().Destroy();
  }
  return true;
}

}  // namespace Engine
