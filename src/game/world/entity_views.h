#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "game/data/enums.h"
#include "game/presentation/hp_bar.h"
#include "game/world/base_view.h"

// Views that tie an entity to other objects. Fabric reads them, and they stay on the object.
namespace Source::Scripts::inline View {

class PillarView final : public Behaviour {
 public:
  /// They come before the pillar in the hierarchy, and cannot respawn by themselves.
  std::vector<Ref<BaseView>> Stones;

  void Describe(Members& members) override { members("Stones", Stones); }
};

class ObstacleOwnerView final : public Behaviour {
 public:
  std::vector<Ref<Collider>> Obstacles;

  void Describe(Members& members) override { members("Obstacles", Obstacles); }
};

class StorageView final : public Behaviour {
 public:
  Enum::ResType ResType{};
  int MaxCount = 0;

  void Describe(Members& members) override {
    members("ResType", ResType);
    members("MaxCount", MaxCount);
  }
};

class HelperHouseView final : public Behaviour {
 public:
  Ref<SceneObject> HelperSpawnPlace;
  std::vector<Ref<BaseView>> TargetOres;
  std::map<HelperDestType, Ref<SceneObject>> Positions;

  void Describe(Members& members) override {
    members("HelperSpawnPlace", HelperSpawnPlace);
    members("TargetOres", TargetOres);
    members("Positions", Positions);
  }
};

class GameObjectsOwnerView final : public Behaviour {
 public:
  std::vector<Ref<BaseView>> GameObjects;

  void Describe(Members& members) override { members("GameObjects", GameObjects); }
};

class AdditionalHelperBuildingView final : public Behaviour {
 public:
  /// The helper house, which comes first in the hierarchy.
  Ref<View::BaseView> BaseView;

  void Describe(Members& members) override { members("BaseView", BaseView); }
};

class FoundCharView final : public Behaviour {
 public:
  BuildingType Value{};

  void Describe(Members& members) override { members("Value", Value); }
};

class HpBarView final : public Behaviour {
 public:
  Ref<View::HpBarUIView> HpBarUIView;

  void Describe(Members& members) override { members("HpBarUIView", HpBarUIView); }
};

}  // namespace Source::Scripts::inline View
