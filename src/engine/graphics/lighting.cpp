/*
 * Exposes a Daylight's fields to content, and joins Graphics' roster when enabled, from which
 * TakePicture() takes the last one's light.
 */
#include "engine/graphics/lighting.h"

#include "engine/application.h"
#include "engine/graphics/graphics.h"

namespace Engine {

void Lighting::Describe(Members& members) {
  members("sunDirection", light.sunDirection);
  members("sun", light.sun);
  members("sky", light.sky);
  members("ground", light.ground);
  members("haze", light.haze);
  members("hazeStart", light.hazeStart);
  members("hazeEnd", light.hazeEnd);
}

void Lighting::OnEnable() { App().graphics().lightings.Add(*this); }

}  // namespace Engine
