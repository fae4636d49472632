#pragma once

#include <memory>

#include "engine/content/reader.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Builds the tree of objects that a file describes (see content/README.md). The tree is in no scene yet, so
/// none of its behaviours has been called.
std::unique_ptr<SceneObject> BuildObjects(const Document& document);

}  // namespace Engine
