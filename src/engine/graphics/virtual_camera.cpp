#include "engine/graphics/virtual_camera.h"

#include <cmath>

#include "engine/application.h"
#include "engine/graphics/graphics.h"

namespace Engine {
namespace {

constexpr Vec3 kShakePerGain{0.16f, 0.13f, 0.1f};  // degrees about x, y and z
// In radians a second. None is a multiple of another, so the pattern does not show.
constexpr Vec3 kSlowShake{31, 23, 19}, kFastShake{59, 67, 47};
constexpr float kTimeConstantsPerDamping = 3;  // closes 95% of the gap

}  // namespace

Quat CameraNoise::Advance(float seconds) {
  time = amplitudeGain == 0 ? 0 : time + seconds;
  const Vec3 wave = glm::mix(glm::sin(kSlowShake * time), glm::sin(kFastShake * time), 0.4f);
  return Euler(wave * kShakePerGain * amplitudeGain);
}

void CameraNoise::Describe(Members& members) { members("amplitudeGain", amplitudeGain); }

void VirtualCamera::Track(float seconds) {
  const bool snaps = std::exchange(justShown, false) || damping <= 0;
  const float share = snaps ? 1 : 1 - std::exp(-kTimeConstantsPerDamping * seconds / damping);
  if (follow) object().SetPosition(glm::mix(object().position(), follow->position() + offset, share));
  if (!lookAt) return;
  // The aim lags just as the position does, so that following does not sway the view.
  aim = glm::mix(aim.value_or(lookAt->position()), lookAt->position(), share);
  object().LookAt(*aim);
}

void VirtualCamera::Describe(Members& members) {
  members("follow", follow);
  members("lookAt", lookAt);
  members("offset", offset);
  members("damping", damping);
  members("blendTime", blendTime);
}

void VirtualCamera::OnEnable() {
  justShown = true;
  App().graphics().virtualCameras.Add(*this);
}

}  // namespace Engine
