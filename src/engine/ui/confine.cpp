/*
 * Late in each frame, puts the object at its parent's position, clamped to the corners of a Rect
 * above in world space.
 */
#include "engine/ui/confine.h"

#include "engine/ui/rect.h"

namespace Engine {

void Confine::OnLateFrame() {
  const SceneObject& parent = ParentOf(*this);
  const Rect& fence = SceneObject::Required(parent.FindInParents<Rect>());
  const Mat4& toWorld = fence.object().matrix();
  const Vec3 low = toWorld * Vec4(fence.area().min, 0, 1), high = toWorld * Vec4(fence.area().max, 0, 1);
  // The clamp works on each world axis separately, so low must not exceed high on any of them.
  object().SetPosition(glm::clamp(parent.position(), low, high));
}

}  // namespace Engine
