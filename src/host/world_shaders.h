/*
 * Holds the GLSL for three passes: depth seen from the sun, lit meshes, and a filter over the
 * finished image. The lit vertex shader hands colour, sunlight and haze to its fragment shader
 * separately, because only the sunlight is dimmed by the shadow. The filter leaves even areas as
 * they are, since the direction it finds there is zero.
 */
#pragma once

// The shaders of WorldRenderer. Whatever can be is worked out per vertex, since the game must also run where
// the processor fills the pixels.
namespace Host::Shaders {

// Positions arrive in world space, here as in kLitVertex, so there is no matrix per mesh.
inline constexpr char kShadowVertex[] = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;

void main() { gl_Position = worldToClip * vec4(position, 1.0); }
)";

// Only depth is kept; the shadow framebuffer has no colour.
inline constexpr char kShadowFragment[] = "void main() {}";

// A glow of 1 replaces sky and ground light with a fixed 1.12 and takes the sun away. The haze
// share is left unclamped, as it changes evenly across a triangle only that way; kLitFragment
// clamps it.
inline constexpr char kLitVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in float glow;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, toViewer, sun, sky, ground;
uniform vec4 hazePlane;
uniform float shadowOffset;
out vec4 shaded;       // the colour without the sun, and alpha
out vec4 sunAndHaze;   // what the sun adds, and the share of haze
out vec3 shadowPoint;

void main() {
  vec4 world = vec4(position, 1.0);
  vec3 facing = normalize(normal);
  vec3 fill = mix(ground, sky, facing.y * 0.5 + 0.5);
  // Lifts the upright faces that look at the player, which neither sun nor sky does much for.
  fill += vec3(0.19, 0.18, 0.12) * max(dot(facing, toViewer), 0.0);
  shaded = vec4(paint.rgb * mix(fill, vec3(1.12), glow), paint.a);
  sunAndHaze = vec4(paint.rgb * sun * max(dot(facing, toSun), 0.0) * (1.0 - glow), dot(hazePlane, world));
  shadowPoint = (worldToShadow * vec4(world.xyz + facing * shadowOffset, 1.0)).xyz;
  gl_Position = worldToClip * world;
}
)";

// Averages four shadow lookups around the point, so three lit ones and a dark one give 0.75 of the
// sun. The sun's view is orthographic, so `shadowPoint` needs no division by w.
inline constexpr char kLitFragment[] = R"(
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur;
uniform vec3 haze;
in vec4 shaded;
in vec4 sunAndHaze;
in vec3 shadowPoint;
out vec4 pixel;

float Sunlit(vec2 offset) { return texture(shadowMap, shadowPoint + vec3(offset, 0.0)); }

void main() {
  vec2 reach = vec2(shadowBlur, -shadowBlur);
  float sunlit = (Sunlit(reach.xx) + Sunlit(reach.xy) + Sunlit(reach.yx) + Sunlit(reach.yy)) * 0.25;
  pixel = vec4(mix(shaded.rgb + sunAndHaze.rgb * sunlit, haze, clamp(sunAndHaze.a, 0.0, 1.0)), shaded.a);
}
)";

// Indices 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
// screen, with `place` running from 0 to 1 over the visible part.
inline constexpr char kScreenVertex[] = R"(
out vec2 place;

void main() {
  place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds the direction of an edge from the brightness at the pixel's four corners, and blurs along it.
inline constexpr char kSmoothFragment[] = R"(
uniform sampler2D image;
uniform vec2 texel;
in vec2 place;
out vec4 pixel;

vec3 At(vec2 offset) { return texture(image, place + offset * texel).rgb; }
float Brightness(vec2 offset) { return dot(At(offset), vec3(0.3, 0.55, 0.15)); }

void main() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);
  along = clamp(along / (min(abs(along.x), abs(along.y)) * 2.0 + 0.04), -1.2, 1.2);
  pixel = vec4((At(along * 0.5) + At(along * -0.5)) * 0.5, 1.0);
}
)";

}  // namespace Host::Shaders
