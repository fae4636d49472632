#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "game/data/enums.h"

namespace Source::Scripts::inline Data {

struct PositionOrder {
  bool operator()(Vec3 a, Vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

/// An object is known by where it stands in the world when the level loads, compared exactly.
template <class T>
using ByPosition = std::map<Vec3, T, PositionOrder>;

struct LevelPlayerData {
  bool StartCut = false;
  int CurrentMissionId = 0;
  std::vector<Vec3> DestroyedNonRespPositions;
  ByPosition<int> BuildingLevels;
  /// What is left to pay.
  ByPosition<Price> BuildingCosts;
  ByPosition<ResCounts> ConverterInventories;
  std::vector<BuildingType> FoundCharBuildingTypes;

  bool IsDestroyed(Vec3 position) const;
  bool IsCharFound(BuildingType type) const;
  void Describe(Members& members);
};

/// The reports that are sent only once.
struct AnalyticsProgress {
  bool logedFirstLaunched = false;
  bool logedTutorialStarted = false;
  bool logedTutorialComplted = false;

  void Describe(Members& members);
};

}  // namespace Source::Scripts::inline Data

namespace Tolvane {

class GameConfig;

/// The saved game.
class PlayerData final : public Described {
 public:
  static constexpr int kLevelCount = 2;

  /// These two are missing until the player has become an entity; from then on they hold every key.
  ResCounts PlayerInventory;
  UpLevels Ups;
  /// The artefacts that were delivered to each shop.
  std::map<BuildingType, ResCounts> UpgraderInventories;
  std::vector<LevelPlayerData> LevelPlayerDatas;
  int CurrentLevel = 0;
  Data::AnalyticsProgress AnalyticsProgress;
  bool IsRangeAttackEnabled = false;
  bool SmithCut = false;
  bool IsDoorOpened = false;
  bool VibroOn = true;
  bool freeSpin = true;
  float timeToFreeSpin = 0;
  /// By the wall clock, in seconds since 1970.
  double lastTick = 0;

  LevelPlayerData& CurrentLevelData() { return LevelPlayerDatas.at(CurrentLevel); }

  /// Brings each value that the game could not run on into range, with an error in the log.
  void Repair(const GameConfig& config);

  void Describe(Members& members) override;
};

}  // namespace Tolvane
