#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// How an entity moves and flinches. A character's animator has its legs on layer 0, its swing on layer 1 and
/// its shot on layer 2; a deposit has no animator, and only bounces.
class AnimationView final : public Behaviour {
 public:
  /// Set for the length of a show or a spell: Play() does nothing meanwhile.
  bool BlockAnim = false;

  void Play(std::string_view name);
  /// Called in every update. It blends towards the attack layer that is asked for, one blend at a time.
  void ToggleAttack(bool isAttack, float speed, bool isRange);
  /// Stops a blend where it is.
  void StopCor() { blend.Stop(); }
  void Bounce();
  void GetHit();

  void Describe(Members& members) override;
  void OnCreate() override { visualAnimator = visual->FindInChildren<Animator>(); }

 private:
  bool IsFull(int layer) const;
  Routine Blend(int raise, std::optional<int> lower);

  Ref<Animator> visualAnimator;
  Ref<SceneObject> visual;
  Ref<ParticleEmitter> hitVFX;
  float minBounce = 1, maxBounce = 1;
  RoutineHandle blend;
};

/// Has a character hold an item up in the air for a moment.
class ItemAnimShowerView final : public Behaviour {
 public:
  Signal<> AnimCompleteEvent;

  void ShowItem(int i);

  void Describe(Members& members) override;

 private:
  Ref<Animator> animator;
  std::vector<Ref<SceneObject>> items;
};

}  // namespace Source::Scripts::inline View
