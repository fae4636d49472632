/*
 * Spawns a model near one object, throws it to another and passes it to a callback on landing.
 */
#include "game/world/flying_model.h"

namespace Source::Scripts::inline View {

SceneObject& FlyModel(Template model, SceneObject& from, float scatter, SceneObject& to, float seconds,
                      std::function<void(SceneObject& model)> landed) {
  constexpr float kArcHeight = 1.5f;
  const float x = App().random.Float(-scatter, scatter);
  const float z = App().random.Float(-scatter, scatter);

  SceneObject& flying = Instantiate(model, &from);
  flying.SetLocalPosition({x, 1, z});
  // Follows the offset, which is relative to `from`. Under the new parent, local zero is the
  // target itself, even while it moves.
  flying.SetParent(&to);
  Tween::JumpLocalTo(flying, kZero, kArcHeight, seconds)
      .Eased(Ease::Linear)
      .OnComplete([&flying, landed = std::move(landed)] { landed(flying); });
  return flying;
}

}  // namespace Source::Scripts::inline View
