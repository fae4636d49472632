#pragma once

#include <map>
#include <vector>

#include "game/components/views.h"
#include "game/data/enums.h"

// Stocks and buildings. Times are in seconds.
namespace Source::Scripts::inline Component {

/// A new map with every member of the enumeration at 0.
template <class Key>
Shared<std::map<Key, int>> AllZero() {
  auto map = Shared<std::map<Key, int>>::Make();
  for (const Key key : EnumValues<Key>()) map->emplace(key, 0);
  return map;
}

struct Inventory {
  ResCounts Value;
  static void AutoReset(Inventory& inventory) { inventory.Value = AllZero<ResType>(); }
};
struct Ups {
  UpLevels Value;
  static void AutoReset(Ups& ups) { ups.Value = AllZero<UpType>(); }
};
struct Lootable {
  Enum::ResType ResType;
  int CurValue, MaxValue;
  float ValueToNextDrop;  // the fraction of a unit that earlier hits have earned
};

struct Building {
  BuildingType Type;
  Price Costs;  // still to pay
};
struct Converter {
  Cost In, Out;
  float Time;
};
/// Present while converting: the time left of this period.
struct ConverterTick {
  float Value;
};
struct Exchanger {
  Cost In, Out;
};
/// What a storage holds, or a helper carries.
struct Storage {
  Enum::ResType ResType;
  int MaxCount;
};
/// A building with a shop.
struct Upgrader {
  Ref<SceneObject> ArtefactTarget;
  int RequiredArtefactId;
};
struct HelperHouse {
  Ref<SceneObject> HelperSpawnPlace;
  std::map<HelperDestType, Ref<SceneObject>> Positions;
  /// kNoEntity for an ore that was gone when the level loaded.
  std::vector<Entity> TargetOreEnts;
};
/// Adds a helper to that house.
struct AdditionalHelperBuilding {
  Entity Building;
};
/// A lost character, and the building that finding it unlocks.
struct FoundChar {
  BuildingType Value;
};
struct FoundCharBuilding {
  Ref<FoundCharBuildingView> Value;
};
/// The stones that keep falling back until it is built.
struct Pillar {
  std::vector<Entity> StonesToCover;
};
struct Portal {
  int ToLevelNumber;
};
/// What blocks the way until the building is bought.
struct ObstacleOwner {
  std::vector<Ref<Collider>> Value;
};
/// The buildings that come up for sale once this one is bought.
struct GameObjectsOwner {
  std::vector<Ref<BaseView>> Value;
};

/// A transfer of resources, on its giver.
struct ResGiverTick {
  Entity Target;
  Enum::ResActionType ResActionType;
  Enum::ResType ResType;
  float CurTime;   // since the last batch
  float MaxTime;   // between batches
  float GiveTime;  // since the transfer began
};
/// Standing in the zone of `Target`, which acts when the time has run out.
struct ZoneActivationTick {
  Entity Target;
  float Time;
};

}  // namespace Source::Scripts::inline Component
