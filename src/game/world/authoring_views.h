/*
 * Typed bundles of designer values, which sit on a scene object until Fabric::InitView has copied
 * them into component pools. Those with fields name them in Describe; UpsView and InventoryView
 * have none, and their mere presence is the setting. When its last Add step is done, InitView
 * finds them all through their common base and removes them.
 */
#pragma once

#include <vector>

#include "game/components/life.h"
#include "game/data/enums.h"

// Values that a designer gives an entity. Fabric turns each into a component, and then removes the view.
namespace Source::Scripts::inline View {

// Deriving from this marks a view for removal, so a view that a component keeps pointing at must
// not do so. AddPillar reads the RespawnableView of stones converted before it, and so depends on
// the delayed removal.
class DestroyOnInitView : public Behaviour {
 public:
  /// The view can still be read until the frame ends.
  void Destroy() { Remove(); }
};

// Fabric looks views up by type, so each value needs a class of its own even where the payload is
// the same int.
template <class T>
class SingleValueView : public DestroyOnInitView {
 public:
  T Value{};

  void Describe(Members& members) override { members("Value", Value); }
};

class MaxSpeedView final : public SingleValueView<float> {};
// The one value fills both numbers of the component: 50 becomes {50, 50}.
class HpView final : public SingleValueView<int> {};
class DamageView final : public SingleValueView<int> {};
class MineDamageView final : public SingleValueView<int> {};
class ArmorView final : public SingleValueView<int> {};
class AttackSpeedView final : public SingleValueView<int> {};
class LevelView final : public SingleValueView<int> {};

/// Only the player has one.
class UpsView final : public DestroyOnInitView {};
class InventoryView final : public DestroyOnInitView {};

class InteractableView final : public DestroyOnInitView {
 public:
  InteractibleType Type{};

  void Describe(Members& members) override { members("Type", Type); }
};

// The count is stored twice as well: a Count of 3 gives {resType, 3, 3, 0}.
class LootableView final : public DestroyOnInitView {
 public:
  ResType resType{};
  int Count = 0;

  void Describe(Members& members) override {
    members("resType", resType);
    members("Count", Count);
  }
};

class RespawnableView final : public DestroyOnInitView {
 public:
  /// Otherwise the object's destruction is saved.
  bool CanRespawn = false;
  // Read only when CanRespawn is true. Pillar stones get a fixed time from AddPillar instead.
  float RespawnTime = 0;

  void Describe(Members& members) override {
    members("CanRespawn", CanRespawn);
    members("RespawnTime", RespawnTime);
  }
};

// Needs a RespawnableView on the same object, because AddLife reads CanRespawn from it to choose
// whether the object starts active.
class RespawnClearPlaceConditionView final : public DestroyOnInitView {
 public:
  std::vector<Ref<SceneObject>> PlacesToClear;

  void Describe(Members& members) override { members("PlacesToClear", PlacesToClear); }
};

class HpRegenView final : public DestroyOnInitView {
 public:
  int ValuePerSecond = 0;
  float Delay = 0;

  void Describe(Members& members) override {
    members("ValuePerSecond", ValuePerSecond);
    members("Delay", Delay);
  }
};

class BombTickView final : public DestroyOnInitView {
 public:
  Component::BombTick BombTick{};

  void Describe(Members& members) override { members("BombTick", BombTick); }
};

class PortalView final : public DestroyOnInitView {
 public:
  /// The index of a level.
  int ToSceneNumber = 0;

  void Describe(Members& members) override { members("ToSceneNumber", ToSceneNumber); }
};

}  // namespace Source::Scripts::inline View
