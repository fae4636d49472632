#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

struct Mesh;

/// A list of shapes. All copies of a template share the mesh that is built from it.
void Read(const Reader& reader, const Mesh*& mesh);

/// Draws a mesh at its object's pose.
class MeshRenderer final : public Behaviour {
 public:
  const Mesh* mesh = nullptr;
  /// Multiplies the colour of the shapes that are `tinted`.
  Color tint;
  bool castsShadow = true;

  Bounds WorldBounds() const;

  void Describe(Members& members) override;
  void OnEnable() override;
};

}  // namespace Engine
