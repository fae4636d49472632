#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/mesh.h"

namespace Engine {

/// Where the world is seen from, and through what lens.
struct Viewpoint {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  float fieldOfView = 45;      // degrees from the bottom of the screen to its top
  float orthographicSize = 0;  // half the height of the view in units, or 0 for perspective
  float nearPlane = 0.5f;
  float farPlane = 150;

  /// From the world to OpenGL's clip space, for a screen that is `aspect` times as wide as it is high.
  Mat4 WorldToClip(float aspect) const;
};

/// One sun, a fill light that fades from the sky above to the ground below, and haze.
struct Daylight {
  Vec3 sunDirection{0.55f, -0.75f, 0.36f};  // the way that the light travels
  Color sun{0.56f, 0.49f, 0.31f};
  Color sky{0.65f, 0.66f, 0.79f};
  Color ground{0.46f, 0.42f, 0.54f};
  Color haze{0.55f, 0.68f, 0.82f};  // also the colour of the background
  float hazeStart = 28;             // units in front of the camera
  float hazeEnd = 90;
};

struct MeshDraw {
  const Mesh* mesh = nullptr;
  Mat4 transform{1};
  Color tint;
  bool castsShadow = true;
};

/// All that the host needs to draw one frame of the world. It points into the content's meshes, so it is
/// drawn before the game moves on.
struct Picture {
  Viewpoint viewpoint;
  Daylight light;
  std::vector<MeshDraw> draws;               // not culled, in no particular order
  std::map<std::string, Vec4> shaderValues;  // for any shader that declares a uniform of that name
};

}  // namespace Engine
