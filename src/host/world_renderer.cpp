/*
 * Renders a picture into an offscreen image and filters that into the window. Draw() fits the
 * sun's view to the camera's, and Cull() uses both to fill two lists: `casters` for the shadow map
 * and `visible` for the lit passes. These hold pointers into the picture, so they serve only the
 * Draw() that filled them. The lit passes share one program, whose uniforms BeginLit() sets once
 * the shadow map is drawn. The opaque pass must come before the translucent one, which tests
 * against its depth and removes entries from `visible`.
 */
#include "host/world_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/world_shaders.h"

namespace Host {
namespace {

using namespace Engine;

constexpr int kShadowMapSize = 1024;
constexpr float kShadowBlur = 0.65f;                     // texels
constexpr float kLowestShadow = -1, kHighestShadow = 3;  // the heights between which shadows must be right
constexpr float kShadowReach = 40;                       // units beyond the nearest ground in view
constexpr float kTallestCaster = 25;                     // units towards the sun
constexpr float kShadowOffset = 1.2f;                    // texels along the normal, against self-shadowing

/// The six planes of a view, facing inwards.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is in view while -w <= x <= w, and likewise for y and z. Each row added to or taken
    // from the w row gives one such plane. They are not normalised, which is enough for Touches(),
    // since it looks only at the sign.
    for (int i = 0; i < 6; ++i) planes[i] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
  }

  /// Whether any of the box is inside, as it stands or anywhere on its way along `sweep`.
  bool Touches(const Bounds& bounds, Vec3 sweep = kZero) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
      const Vec3 normal(plane);
      // How far the box extends along the normal from its centre. The sweep counts only where it
      // leads inwards, so it can never make a box fail. A box near a corner of the view may pass
      // though it is outside.
      const float reach = glm::dot(glm::abs(normal), half) + std::max(glm::dot(normal, sweep), 0.0f);
      return glm::dot(normal, center) + plane.w + reach >= 0;
    });
  }

 private:
  Vec4 planes[6];
};

/// The sun's view of the ground that the camera sees. It moves by whole texels and grows by whole steps, so
/// that shadows do not shimmer as the camera follows.
Mat4 FitSun(const Mat4& worldToClip, Vec3 sunDirection) {
  // Casts a ray through each corner of the screen and encloses the points where the rays cross the
  // lowest and the highest shadow height.
  const Mat4 clipToWorld = glm::inverse(worldToClip);
  const auto unproject = [&](Vec2 corner, float depth) {
    const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
    return Vec3(point) / point.w;
  };
  // Depends on the sun alone, so the texel grid does not turn with the camera.
  const Quat toSunSpace = glm::conjugate(LookRotation(sunDirection, kForward));

  Vec3 low(INFINITY), high(-INFINITY);
  for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 start = unproject(corner, -1), ray = glm::normalize(unproject(corner, 1) - start);
    const float farthest = std::abs(start.y) + kShadowReach;
    for (float height : {kLowestShadow, kHighestShadow}) {
      // From y = 10 with ray.y = -0.5, the heights -1 and 3 are met at 22 and 14. A ray that does
      // not descend meets no ground, so its start and its farthest point are taken instead.
      const float distance = ray.y < 0 ? (height - start.y) / ray.y : height > 0 ? 0 : farthest;
      const Vec3 point = toSunSpace * (start + ray * glm::clamp(distance, 0.0f, farthest));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }

  // Rounds up to an even size with at least 0.1 to spare on each side: 13 becomes 14, and 14
  // becomes 16. Small changes of the view thus leave the texel size alone.
  const Vec2 size = glm::ceil(Vec2(high - low) / 2.0f + 0.1f) * 2.0f;
  const Vec2 texel = size / static_cast<float>(kShadowMapSize);
  const Vec2 from = glm::floor((Vec2(low + high) - size) / 2.0f / texel) * texel, to = from + size;
  // The depth range reaches further towards the sun, so that casters above the visible ground
  // still land in the map.
  return glm::orthoLH_NO(from.x, to.x, from.y, to.y, low.z - kTallestCaster, high.z + kTallestCaster) *
         glm::mat4_cast(toSunSpace);
}

// Such a mesh casts no shadow, and even its opaque part is drawn in the translucent pass.
bool IsFaded(const MeshDraw& draw) { return draw.tint.a < 1; }

void Set(GLint uniform, const Mat4& matrix) {
  glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(matrix));
}
void Set(GLint uniform, Vec4 value) { glUniform4fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Vec3 value) { glUniform3fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Color color) { glUniform3f(uniform, color.r, color.g, color.b); }

}  // namespace

WorldRenderer::WorldRenderer()
    : shadowProgram(Shaders::kShadowVertex, Shaders::kShadowFragment),
      litProgram(Shaders::kLitVertex, Shaders::kLitFragment),
      smoothProgram(Shaders::kScreenVertex, Shaders::kSmoothFragment) {
  Gl::BindSmooth(shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
  // Needed by the `sampler2DShadow` in the lit shader: a lookup returns the result of the depth
  // comparison, not the depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

DrawCounts WorldRenderer::Draw(const Picture& picture, glm::ivec2 size,
                               const std::function<void()>& drawDecals) {
  // `imageSize` starts at zero, so the first call allocates the image.
  if (size != imageSize) Resize(size);
  const Mat4 worldToClip = picture.viewpoint.WorldToClip(static_cast<float>(size.x) / size.y);
  const Mat4 worldToSun = FitSun(worldToClip, picture.light.sunDirection);
  Cull(picture, worldToClip, worldToSun);
  const Vec3 forward = picture.viewpoint.rotation * kForward;
  // With w = 0 this is a direction, as all rays of an orthographic view are parallel; with w = 1
  // it is a point.
  const Vec4 eye =
      picture.viewpoint.orthographicSize > 0 ? Vec4(-forward, 0) : Vec4(picture.viewpoint.position, 1);

  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
  DrawShadows(worldToSun, picture.light.sunDirection);
  BeginLit(picture, worldToClip, worldToSun);
  DrawOpaque(eye);
  drawDecals();
  DrawTranslucent(eye, forward);
  glDisable(GL_DEPTH_TEST);
  Smooth();

  DrawCounts counts = batch.TakeCounts();
  ++counts.calls;  // the smoothing
  return counts;
}

// The image can be allocated anew for each size, unlike the shadow map with its fixed storage. Its
// depth is never sampled, so a renderbuffer will do.
void WorldRenderer::Resize(glm::ivec2 size) {
  imageSize = size;
  Gl::BindSmooth(image);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, imageDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, imageTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, imageDepth);
}

void WorldRenderer::Cull(const Picture& picture, const Mat4& worldToClip, const Mat4& worldToSun) {
  const Frustum view(worldToClip), sunView(worldToSun);
  const Vec3 sun = picture.light.sunDirection;
  // How far a shadow travels for each unit of height. A sun of (0.6, -0.8, 0) gives (0.75, -1, 0),
  // so a box whose top is at 3 sweeps (3, -4, 0) down to -1. The 0.1 keeps a low sun from making
  // this endless.
  const Vec3 shadowPerHeight = sun / std::max(-sun.y, 0.1f);
  casters.clear();
  visible.clear();
  for (const MeshDraw& draw : picture.draws) {
    const Bounds bounds = draw.mesh->bounds.Transformed(draw.transform);
    const Vec3 shadow = shadowPerHeight * std::max(bounds.max.y - kLowestShadow, 0.0f);
    // A mesh outside the view stays in if its shadow may fall inside. One that its transform
    // flattens to no volume is dropped.
    if (!view.Touches(bounds, shadow) || glm::determinant(glm::mat3(draw.transform)) == 0) continue;
    if (draw.castsShadow && !IsFaded(draw) && sunView.Touches(bounds)) casters.push_back(&draw);
    if (view.Touches(bounds)) visible.push_back({&draw, bounds});
  }
}

void WorldRenderer::DrawShadows(const Mat4& worldToSun, Vec3 sunDirection) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  shadowProgram.Use();
  Set(shadowProgram.Uniform("worldToClip"), worldToSun);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more on steep faces, so that surfaces do not shade
  // themselves. It must be off again before the lit passes, whose depths it would shift too.
  glPolygonOffset(1.5f, 4);
  for (const MeshDraw* draw : casters) batch.AddSilhouette(*draw, Vec4(-sunDirection, 0));
  batch.Draw();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::BeginLit(const Picture& picture, const Mat4& worldToClip, const Mat4& worldToSun) {
  const Daylight& light = picture.light;
  const Vec3 eye = picture.viewpoint.position, forward = picture.viewpoint.rotation * kForward;
  const float hazeDepth = std::max(light.hazeEnd - light.hazeStart, 0.01f);
  // The y row of the matrix has length 2 / height, so this is the height of a texel in world
  // units: 14 / 1024 for a map 14 units high.
  const float shadowTexel = 2 / (glm::length(Vec3(glm::transpose(worldToSun)[1])) * kShadowMapSize);

  glBindFramebuffer(GL_FRAMEBUFFER, imageTarget);
  glViewport(0, 0, imageSize.x, imageSize.y);
  glClearColor(light.haze.r, light.haze.g, light.haze.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  litProgram.Use();
  Set(litProgram.Uniform("worldToClip"), worldToClip);
  // Takes clip space, -1 to 1, to the 0 to 1 of texture coordinates and stored depth.
  Set(litProgram.Uniform("worldToShadow"), Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * worldToSun);
  Set(litProgram.Uniform("toSun"), -Normalized(light.sunDirection));
  Set(litProgram.Uniform("toViewer"), -Normalized({forward.x, 0, forward.z}));
  Set(litProgram.Uniform("sun"), light.sun);
  Set(litProgram.Uniform("sky"), light.sky);
  Set(litProgram.Uniform("ground"), light.ground);
  Set(litProgram.Uniform("haze"), light.haze);
  // The dot product with a world point is its share of haze: with haze from 20 to 60, a depth of
  // 30 gives 0.25. The minimum in `hazeDepth` prevents a division by zero.
  Set(litProgram.Uniform("hazePlane"), Vec4(forward, -glm::dot(forward, eye) - light.hazeStart) / hazeDepth);
  glUniform1f(litProgram.Uniform("shadowOffset"), kShadowOffset * shadowTexel);
  glUniform1f(litProgram.Uniform("shadowBlur"), kShadowBlur / kShadowMapSize);
  // Set last, so a value named like a uniform above replaces it.
  for (const auto& [name, value] : picture.shaderValues) Set(litProgram.Uniform(name.c_str()), value);
}

void WorldRenderer::DrawOpaque(Vec4 eye) {
  // The highest first, since the camera looks down: what is hidden by then is not shaded.
  std::ranges::stable_sort(visible, std::greater(), [](const Visible& item) { return item.bounds.max.y; });
  for (const auto& [draw, bounds] : visible) {
    if (!IsFaded(*draw)) batch.Add(*draw, draw->mesh->opaque, eye);
  }
  batch.Draw();
}

void WorldRenderer::DrawTranslucent(Vec4 eye, Vec3 forward) {
  // What is left has something to blend. This is why DrawOpaque() has to run first.
  std::erase_if(visible, [](const Visible& item) {
    return !IsFaded(*item.draw) && item.draw->mesh->translucent.empty();
  });
  // Farthest first, by the centre of the box. The sort is stable, so draws at equal depth do not
  // swap places.
  std::ranges::stable_sort(visible, std::greater(),
                           [&](const Visible& item) { return glm::dot(forward, item.bounds.Center()); });
  // The decals may have bound another program or texture. The uniforms stay with the program and
  // need no second setting.
  litProgram.Use();
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are tested against the opaque depth but do not hide one another.
  glDepthMask(GL_FALSE);
  for (const auto& [draw, bounds] : visible) {
    if (IsFaded(*draw)) batch.Add(*draw, draw->mesh->opaque, eye);
    batch.Add(*draw, draw->mesh->translucent, eye);
  }
  batch.Draw();
  // Also needed by the next frame, since glClear() leaves the depth alone while its mask is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Relies on the viewport from BeginLit(), which has the window's size. The vertex shader makes the
// triangle from the vertex index, so the vertex array has no attributes.
void WorldRenderer::Smooth() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, image);
  smoothProgram.Use();
  glUniform2f(smoothProgram.Uniform("texel"), 1.0f / imageSize.x, 1.0f / imageSize.y);
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Host
