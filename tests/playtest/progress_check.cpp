/*
 * Compares the player's data from before and after a restart and throws at the first thing that
 * has shrunk or vanished. Gains are let pass; just the current level has to be exactly the same.
 */
#include "playtest/progress_check.h"

namespace Playtest {
namespace {

// Flags arrive as 0 and 1, so one that was lost is reported as going from 1 to 0.
void AtLeast(std::string_view what, int before, int after) {
  if (after < before) {
    throw std::runtime_error(fmt::format("a restart took {} from {} to {}", what, before, after));
  }
}

/// In the backpack, at a shop or waiting in a converter.
int Owned(const PlayerData& data, ResType type) {
  int count = data.PlayerInventory ? data.PlayerInventory[type] : 0;
  // The places are added up because goods may move between them: 5 in the backpack before and 2
  // there with 3 at a shop after are both 5.
  for (const auto& [shop, stock] : data.UpgraderInventories) count += stock[type];
  for (const LevelPlayerData& level : data.LevelPlayerDatas) {
    for (const auto& [position, stock] : level.ConverterInventories) count += stock[type];
  }
  return count;
}

void CheckLevel(const LevelPlayerData& before, const LevelPlayerData& after) {
  AtLeast("the mission", before.CurrentMissionId, after.CurrentMissionId);
  AtLeast("the cutscene", before.StartCut, after.StartCut);
  for (const auto& [position, level] : before.BuildingLevels) {
    // A building that is missing altogether makes this lookup throw, so it fails the check as
    // well.
    AtLeast("a building", level, after.BuildingLevels.at(position));
  }
  for (const Vec3 position : before.DestroyedNonRespPositions) {
    AtLeast("a destruction", true, after.IsDestroyed(position));
  }
  for (const BuildingType type : before.FoundCharBuildingTypes) {
    AtLeast("a found character", true, after.IsCharFound(type));
  }
}

}  // namespace

void CheckNothingLost(const PlayerData& before, const PlayerData& after) {
  if (after.CurrentLevel != before.CurrentLevel) throw std::runtime_error("a restart changed the level");
  AtLeast("the staff", before.IsRangeAttackEnabled, after.IsRangeAttackEnabled);
  AtLeast("the hand-over", before.SmithCut, after.SmithCut);
  AtLeast("the gate", before.IsDoorOpened, after.IsDoorOpened);
  for (const ResType type : EnumValues<ResType>()) {
    AtLeast(EnumName(type), Owned(before, type), Owned(after, type));
  }
  if (before.Ups) {
    for (const auto& [type, level] : before.Ups) AtLeast(EnumName(type), level, after.Ups[type]);
  }
  for (size_t i = 0; i < before.LevelPlayerDatas.size(); ++i) {
    CheckLevel(before.LevelPlayerDatas[i], after.LevelPlayerDatas.at(i));
  }
}

}  // namespace Playtest
