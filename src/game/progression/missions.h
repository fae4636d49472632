#pragma once

#include <string>
#include <vector>

#include "game/data/game_config.h"
#include "game/data/player_data.h"
#include "game/world/base_view.h"
#include "game/world/pools.h"

namespace Source::Scripts::inline Data {
inline namespace Enum {

/// The first level's missions, in order, as analytics names them.
enum class MissionType : int32_t {
  GET_TO_BLACKSMITH,
  DESTROY_STONES_NEAR_BLACKSMITH,
  BUY_BLACKSMITH,
  MINE_20_ORE,
  UPGRADE_PICKAXE_TO_3,
  GET_TO_GRINDER,
  BUY_GRINDER,
  DESTROY_STONES_IN_PASSAGE,
  GRIND_10_STONE,
  BUY_PILLAR,
  FIND_HAMMER,
  DELIVER_HAMMER_TO_SMITH,
  MINE_40_ORE,
  UPGRADE_PICKAXE_TO_4,
  MINE_60_ORE,
  UPGRADE_PICKAXE_TO_5,
  BUY_SMELTER,
  SMELT_1_ORE,
  BUY_HELPER_HOUSE_1,
  SMELT_40_ORE,
  UPGRADE_PICKAXE_TO_6,
  FIND_GRINDER_WHEEL,
  DELIVER_GRINDER_WHEEL,
  BUY_DECOR_1,
  UPGRADE_PICKAXE_TO_7,
  BUY_TRAINER_HOUSE,
  KILL_1_ORC,
  UPGRADE_ATTACK_2,
  FIND_DUMMY,
  DELIVER_DUMMY,
  UPGRADE_PICKAXE_TO_8,
  BUY_HELPER_HOUSE_2,
  UPGRADE_ATTACK_SPEED_2,
  BUY_ALL_DECOR,
  UPGRADE_HEALTH_2,
  FIND_ANVIL,
  DELIVER_ANVIL,
  UPGRADE_PICKAXE_TO_9,
  GET_SUPER_PICKAXE,
  REACH_GATES,
  BUY_THE_KEY,
  UNLOCK_THE_GATES
};

}  // namespace Enum

/// A mission as plain data.
struct Mission {
  Mission(Enum::MissionType type, std::string name, int maxValue, int curValue)
      : MissionType(type), Name(std::move(name)), MaxValue(maxValue), CurValue(curValue) {}

  Enum::MissionType MissionType;
  std::string Name;
  int MaxValue, CurValue;
  Ref<SceneObject> CameraPos;
};

inline namespace Missions {

/// Strictly nearer than `distance`.
inline bool IsWithin(float distance, Vec3 a, Vec3 b) { return LengthSquared(a - b) < distance * distance; }

/// What a mission's goal is tested against.
struct MissionContext {
  PlayerData& player;
  const GameConfig& config;
  const Pools& pool;
  Vec3 playerPosition;
  /// Whatever has loot, and died in this update.
  const Ecs::Filter& dead;
};

/// One step of a level's story. Its object's name is the text on the missions panel, and its place in the
/// hierarchy is its place in the chain. None of its own progress is saved.
class MissionMono : public Behaviour {
 public:
  const Engine::Sprite* Sprite = nullptr;
  /// Only a run of these at the start of the chain counts as the tutorial.
  bool IsTutor = false;
  bool HasArrow = false;
  std::vector<Ref<SceneObject>> Waypoints;
  /// The waypoint that the pointer aims at.
  int CurPointId = 0;

  const std::string& Name() const { return object().name; }
  bool IsAtLastWaypoint() const { return CurPointId == std::ssize(Waypoints) - 1; }
  /// Called once in each update while the mission is current, so it may count. True when the goal is met.
  virtual bool CheckGoal(const MissionContext&) { return false; }

  void Describe(Members& members) override;
};

class MissionMine final : public MissionMono {
 public:
  Enum::ResType ResType{};
  int Count = 0;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

class MissionUp final : public MissionMono {
 public:
  Enum::UpType UpType{};
  /// As shown.
  int Level = 0;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

class MissionGetTo final : public MissionMono {
 public:
  /// From the last waypoint.
  float Distance = 5;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

class MissionDestroySpecificEntities final : public MissionMono {
 public:
  /// Those that are left.
  std::vector<Ref<BaseView>> BaseViews;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

/// Counts whatever drops `DropType`, enemy or not.
class MissionDestroyEnemies final : public MissionMono {
 public:
  ResType DropType{};
  /// Still to go.
  int EnemiesToDestroyCount = 0;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

/// Only `BaseView` decides; the other two are notes for the designer.
class MissionBuild final : public MissionMono {
 public:
  Ref<View::BaseView> BaseView;
  Enum::BuildingType BuildingType{};
  int Count = 1;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

/// An artefact that was delivered already counts too.
class MissionArtefactPick final : public MissionMono {
 public:
  Enum::ResType ResType{};

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

class MissionArtefactDeliver final : public MissionMono {
 public:
  Enum::ResType ResType{};
  Enum::BuildingType BuildingType{};

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

/// What waits in the converter `BaseView` counts along with what has come out.
class MissionConvert final : public MissionMono {
 public:
  Ref<View::BaseView> BaseView;
  ResType ConvertToResType{};
  int Count = 0;

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

class MissionFindChar final : public MissionMono {
 public:
  Enum::BuildingType BuildingType{};

  bool CheckGoal(const MissionContext& now) override;
  void Describe(Members& members) override;
};

/// Only the bomb button completes it.
class MissionPlaceBomb final : public MissionMono {};

}  // namespace Missions
}  // namespace Source::Scripts::inline Data
