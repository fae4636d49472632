#pragma once

#include "game/prelude.h"

// Relays of contacts and animation events, and the views that tell TriggerSystem which relay means what.
namespace Source::Scripts::inline View {

class TriggerListenerComponent final : public Behaviour {
 public:
  /// With this listener's object, and the other collider's.
  Signal<SceneObject&, SceneObject&> ContactEnterEvent, ContactExitEvent;

  void OnTriggerEnter(SceneObject& other) override { ContactEnterEvent.Raise(object(), other); }
  void OnTriggerExit(SceneObject& other) override { ContactExitEvent.Raise(object(), other); }
};

/// Sits beside a fighter's animator, whose clips call Hit() and Shot().
class DamagerAnimationView final : public Behaviour {
 public:
  Signal<Entity> HitEvent, ShotEvent;

  void Init(Entity ent) { entity = ent; }
  void Hit() { HitEvent.Raise(entity); }
  void Shot() { ShotEvent.Raise(entity); }

  void Describe(Members& members) override {
    members.Method("Hit", [this] { Hit(); });
    members.Method("Shot", [this] { Shot(); });
  }

 private:
  Entity entity = 0;
};

class DamagerView final : public Behaviour {
 public:
  Ref<View::DamagerAnimationView> DamagerAnimationView;
  Ref<TriggerListenerComponent> AttackTriggerListener;

  void Describe(Members& members) override {
    members("DamagerAnimationView", DamagerAnimationView);
    members("AttackTriggerListener", AttackTriggerListener);
  }
};

class RangedDamagerView final : public Behaviour {
 public:
  Ref<TriggerListenerComponent> Value;
  Ref<View::DamagerAnimationView> DamagerAnimationView;
  Ref<SceneObject> BulletSP;

  void Describe(Members& members) override {
    members("Value", Value);
    members("DamagerAnimationView", DamagerAnimationView);
    members("BulletSP", BulletSP);
  }
};

/// Enemies that come within this trigger chase its owner.
class FollowTriggerView final : public Behaviour {
 public:
  Ref<TriggerListenerComponent> FollowTriggerListener;

  void Describe(Members& members) override { members("FollowTriggerListener", FollowTriggerListener); }
};

/// The trigger that touches zones, portals and the gate.
class ZoneTriggererView final : public Behaviour {
 public:
  Ref<TriggerListenerComponent> Value;

  void Describe(Members& members) override { members("Value", Value); }
};

/// The trigger that reaches deposits, and the player's artefacts, shops and lost characters.
class MineTriggererView final : public Behaviour {
 public:
  Ref<TriggerListenerComponent> Value;

  void Describe(Members& members) override { members("Value", Value); }
};

}  // namespace Source::Scripts::inline View
