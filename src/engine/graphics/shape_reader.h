#pragma once

#include <vector>

#include "engine/content/reader.h"
#include "engine/graphics/shapes.h"

namespace Engine {

/// A list of shapes as content/README.md describes them.
std::vector<Shape> ReadShapes(const Reader& list);

}  // namespace Engine
