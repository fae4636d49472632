/*
 * Moves the world to the camera's origin, undoes the camera's rotation, then applies the lens.
 */
#include "engine/graphics/picture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 Viewpoint::WorldToClip(float aspect) const {
  // Half extents: a size of 5 at an aspect of 1.6 spans 8 units to either side.
  const float height = orthographicSize, width = height * aspect;
  const Mat4 lens = orthographicSize > 0
                        ? glm::orthoLH_NO(-width, width, -height, height, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
  return lens * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

}  // namespace Engine
