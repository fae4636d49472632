/*
 * Hangs an object's views and its physics body on the entity as plain components, so that systems
 * find them through the pool. The classes are only declared here, so code that calls into one must
 * also include the header that defines it. Presence carries meaning too: movement handles an
 * entity with a RigidbodyComponent differently from one without, and systems test with Has where a
 * view is optional.
 */
#pragma once

#include "game/prelude.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Source::Scripts::inline View {
class AnimationView;
class BaseView;
class BuildingView;
class ConverterView;
class CounterView;
class FoundCharBuildingView;
class HpBarUIView;
class LevelRequiredView;
class ModelChangerView;
class PulsingView;
class UpgraderView;
}  // namespace Source::Scripts::inline View

// How systems reach the behaviours of an entity's object.
namespace Source::Scripts::inline Component::inline ViewComponent {

struct BaseViewComponent {
  Ref<BaseView> Value;
};
struct RigidbodyComponent {
  Ref<RigidBody> Value;
};
struct AnimatorComponent {
  Ref<AnimationView> Value;
};
struct HpViewComponent {
  Ref<HpBarUIView> Value;
};
struct LevelViewComponent {
  Ref<LevelRequiredView> Value;
};
struct BuildingViewComponent {
  Ref<BuildingView> Value;
};
struct ConverterViewComponent {
  Ref<ConverterView> Value;
};
struct CounterViewComponent {
  Ref<CounterView> Value;
};
struct UpgraderViewComponent {
  Ref<UpgraderView> Value;
};
struct ModelChangerComponent {
  Ref<ModelChangerView> Value;
};
struct PulsingViewComponent {
  Ref<PulsingView> Value;
};

}  // namespace Source::Scripts::inline Component::inline ViewComponent
