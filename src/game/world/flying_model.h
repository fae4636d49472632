#pragma once

#include <functional>

#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// Makes a model one unit above `from`, up to `scatter` units off in x and z, and throws it in an arc to
/// `to`, which may move meanwhile. `landed` gets the model, to keep or destroy; it is not called if `to` is
/// destroyed first.
SceneObject& FlyModel(Template model, SceneObject& from, float scatter, SceneObject& to, float seconds,
                      std::function<void(SceneObject& model)> landed);

}  // namespace Source::Scripts::inline View
