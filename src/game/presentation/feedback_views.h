#pragma once

#include <vector>

#include "engine/content/curve.h"
#include "engine/graphics/camera.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// The tool level that an object takes, and the label that says so after a refused hit.
class LevelRequiredView final : public Behaviour {
 public:
  int LevelRequired = 0;
  /// Starts as a format with one "{0}". Its parent is the label's holder.
  Ref<Engine::Text> Text;

  /// Ignored while the label is showing.
  void ShowLevelRequirement(int level);

  void Describe(Members& members) override;
  void OnDisable() override;

 private:
  Routine Show(int level);

  RoutineHandle cur;
};

/// Marks one of a ModelChangerView's models.
class ModelView final : public Behaviour {};

class ModelChangerView final : public Behaviour {
 public:
  Ref<SceneObject> ModelRoot;

  /// An id without a model shows none.
  void SetModel(int id);

  void Describe(Members& members) override;
  void OnCreate() override { models = ModelRoot->FindAllInChildren<ModelView>(Hidden::Include); }

 private:
  std::vector<Ref<ModelView>> models;
};

/// Flashes an image, like a burning fuse.
class PulsingView final : public Behaviour {
 public:
  void AnimatePulse(float duration) { cor = Start(Pulse(duration)); }
  void StopAnimation() { cor.Stop(); }

  void Describe(Members& members) override;

 private:
  Routine Pulse(float duration);

  Ref<Image> pulseImage;
  /// Seconds until the next flash, by the share of the duration that has passed.
  Curve curve;
  RoutineHandle cor;
};

}  // namespace Source::Scripts::inline View

namespace Source::Scripts::inline UI {

/// Keeps its object square to the screen.
class CameraLookAt final : public Behaviour {
 public:
  void OnCreate() override { cam = Camera::Main(); }
  void OnEnable() override { Face(); }
  void OnFrame() override { Face(); }

 private:
  void Face() { object().SetRotation(cam->object().rotation()); }

  Ref<Camera> cam;
};

}  // namespace Source::Scripts::inline UI
