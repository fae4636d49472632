/*
 * Searches a level's saved lists, names the saved fields for Members, and repairs a loaded game.
 * Repair works in place: numbers are clamped, and map entries without a collection are dropped.
 * Other code uses the saved levels as indexes into the config's tables, so Repair has to run, with
 * the config loaded, before that code does.
 */
#include "game/data/player_data.h"

#include <algorithm>

#include "game/data/game_config.h"

namespace Source::Scripts::inline Data {

bool LevelPlayerData::IsDestroyed(Vec3 position) const {
  return std::ranges::find(DestroyedNonRespPositions, position) != DestroyedNonRespPositions.end();
}

bool LevelPlayerData::IsCharFound(BuildingType type) const {
  return std::ranges::find(FoundCharBuildingTypes, type) != FoundCharBuildingTypes.end();
}

void LevelPlayerData::Describe(Members& members) {
  members("StartCut", StartCut);
  members("CurrentMissionId", CurrentMissionId);
  members("DestroyedNonRespPositions", DestroyedNonRespPositions);
  members("BuildingLevels", BuildingLevels);
  members("BuildingCosts", BuildingCosts);
  members("ConverterInventories", ConverterInventories);
  members("FoundCharBuildingTypes", FoundCharBuildingTypes);
}

void AnalyticsProgress::Describe(Members& members) {
  members("logedFirstLaunched", logedFirstLaunched);
  members("logedTutorialStarted", logedTutorialStarted);
  members("logedTutorialComplted", logedTutorialComplted);
}

}  // namespace Source::Scripts::inline Data

namespace Tolvane {
namespace {

/// Far beyond what play reaches, and far enough below the largest int that adding to it cannot overflow.
constexpr int kLargestCount = 100'000'000;

// The limit must not be negative, since std::clamp needs its lower bound to be no greater than the
// upper. With a limit of 4, -5 becomes 0 and 9 becomes 4; a value within range is kept and logs
// nothing.
void BringIntoRange(std::string_view what, int& value, int most) {
  const int repaired = std::clamp(value, 0, most);
  if (repaired != value) Log::Error("The saved game has {} at {}; using {}", what, value, repaired);
  value = repaired;
}

void RepairCounts(const ResCounts& counts) {
  // Missing counts are no error: a new game has no PlayerInventory yet.
  if (!counts) return;
  for (auto& [type, count] : counts) BringIntoRange(EnumName(type), count, kLargestCount);
}

/// An entry without a collection is as good as none.
void DropMissing(auto& map) {
  std::erase_if(map, [](const auto& entry) { return !entry.second; });
}

}  // namespace

void PlayerData::Repair(const GameConfig& config) {
  // CurrentLevelData() uses this as an index, so with two levels the most it may be is 1.
  BringIntoRange("CurrentLevel", CurrentLevel, kLevelCount - 1);
  RepairCounts(PlayerInventory);
  if (Ups) {
    // The limit differs for each type: with five stats a saved 9 becomes 4, and a type without
    // stats goes to 0.
    for (auto& [type, level] : Ups) BringIntoRange(EnumName(type), level, config.LastLevel(type));
  }
  DropMissing(UpgraderInventories);
  for (const auto& [type, stock] : UpgraderInventories) RepairCounts(stock);

  for (LevelPlayerData& level : LevelPlayerDatas) {
    BringIntoRange("CurrentMissionId", level.CurrentMissionId, kLargestCount);
    for (auto& [position, value] : level.BuildingLevels) {
      // The tables that a building's level selects from are not consulted here, so a level can
      // still be past their end. Code that indexes by it has to cap it, as StaffHouse does.
      BringIntoRange("a building's level", value, kLargestCount);
    }
    // Must come before the loop below, which goes through each price without testing that it is
    // there.
    DropMissing(level.BuildingCosts);
    for (const auto& [position, price] : level.BuildingCosts) {
      for (Cost& cost : price) BringIntoRange("a building's price", cost.Count, kLargestCount);
    }
    DropMissing(level.ConverterInventories);
    for (const auto& [position, stock] : level.ConverterInventories) RepairCounts(stock);
  }
}

void PlayerData::Describe(Members& members) {
  members("PlayerInventory", PlayerInventory);
  members("Ups", Ups);
  members("UpgraderInventories", UpgraderInventories);
  members("LevelPlayerDatas", LevelPlayerDatas);
  members("CurrentLevel", CurrentLevel);
  members("AnalyticsProgress", AnalyticsProgress);
  members("IsRangeAttackEnabled", IsRangeAttackEnabled);
  members("SmithCut", SmithCut);
  members("IsDoorOpened", IsDoorOpened);
  members("VibroOn", VibroOn);
  members("freeSpin", freeSpin);
  members("timeToFreeSpin", timeToFreeSpin);
  members("lastTick", lastTick);
}

}  // namespace Tolvane
