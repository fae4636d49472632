/*
 * Holds the goal test of each kind of mission, and the field lists through which missions are
 * described by name. Most tests only read the player data or the entity pools, so progress made
 * before a mission became current counts at once. The two destroy missions differ: they change
 * their own fields as they are tested, and depend on being called in every update while current.
 */
#include "game/progression/missions.h"

namespace Source::Scripts::inline Data::inline Missions {

void MissionMono::Describe(Members& members) {
  members("Sprite", Sprite);
  members("IsTutor", IsTutor);
  members("HasArrow", HasArrow);
  members("Waypoints", Waypoints);
}

// Looks at what the player holds now, so resources spent before the test do not count.
bool MissionMine::CheckGoal(const MissionContext& now) {
  return now.player.PlayerInventory[ResType] >= Count;
}

void MissionMine::Describe(Members& members) {
  MissionMono::Describe(members);
  members("ResType", ResType);
  members("Count", Count);
}

// Ups counts from 0 and Level from 1: a Level of 3 is met when Ups is 2 or more.
bool MissionUp::CheckGoal(const MissionContext& now) { return now.player.Ups[UpType] + 1 >= Level; }

void MissionUp::Describe(Members& members) {
  MissionMono::Describe(members);
  members("UpType", UpType);
  members("Level", Level);
}

// Needs at least one waypoint: with none, size() - 1 wraps round and at() throws. Earlier
// waypoints need not be visited.
bool MissionGetTo::CheckGoal(const MissionContext& now) {
  return IsWithin(Distance, now.playerPosition, Waypoints.at(Waypoints.size() - 1)->position());
}

void MissionGetTo::Describe(Members& members) {
  MissionMono::Describe(members);
  members("Distance", Distance);
}

// Strikes off targets for good as they go, since a death is visible for one update only. The null
// test comes first because the other tests read through the view. A hidden target that is in
// Respawnable stays on the list.
bool MissionDestroySpecificEntities::CheckGoal(const MissionContext& now) {
  std::erase_if(BaseViews, [&](Ref<BaseView> view) {
    if (!view || now.pool.Dead.Has(view->Entity)) return true;
    // A stone that lay broken when its pillar was bought stays hidden, and can never be broken again.
    return !view->object().IsActive() && !now.pool.Respawnable.Has(view->Entity);
  });
  return BaseViews.empty();
}

void MissionDestroySpecificEntities::Describe(Members& members) {
  MissionMono::Describe(members);
  members("BaseViews", BaseViews);
}

// Takes this update's deaths off the count, so a second call in the same update would count them
// twice. With 1 to go and two matching deaths the count ends at -1, hence the test for zero or
// less.
bool MissionDestroyEnemies::CheckGoal(const MissionContext& now) {
  for (Entity entity : now.dead) {
    if (now.pool.Lootable.Get(entity).ResType == DropType) --EnemiesToDestroyCount;
  }
  return EnemiesToDestroyCount <= 0;
}

void MissionDestroyEnemies::Describe(Members& members) {
  MissionMono::Describe(members);
  members("DropType", DropType);
  members("EnemiesToDestroyCount", EnemiesToDestroyCount);
}

bool MissionBuild::CheckGoal(const MissionContext& now) {
  return now.pool.Level.Get(BaseView->Entity).Value > 0;
}

void MissionBuild::Describe(Members& members) {
  MissionMono::Describe(members);
  members("BaseView", BaseView);
  members("BuildingType", BuildingType);
  members("Count", Count);
}

// The building that takes the artefact is looked up only if the player is not carrying one.
bool MissionArtefactPick::CheckGoal(const MissionContext& now) {
  return now.player.PlayerInventory[ResType] > 0 ||
         now.player.UpgraderInventories.at(now.config.ArtefactToBuilding.at(ResType))[ResType] > 0;
}

void MissionArtefactPick::Describe(Members& members) {
  MissionMono::Describe(members);
  members("ResType", ResType);
}

bool MissionArtefactDeliver::CheckGoal(const MissionContext& now) {
  return now.player.UpgraderInventories.at(BuildingType)[ResType] > 0;
}

void MissionArtefactDeliver::Describe(Members& members) {
  MissionMono::Describe(members);
  members("ResType", ResType);
  members("BuildingType", BuildingType);
}

// Adds unconverted input to carried output one for one, whatever the converter's rate. With a
// Count of 10, 6 waiting and 4 carried are enough, so the mission can end before the converter has
// finished.
bool MissionConvert::CheckGoal(const MissionContext& now) {
  const Entity converter = BaseView->Entity;
  const int waiting = now.pool.Inventory.Get(converter).Value[now.pool.Converter.Get(converter).In.Type];
  return waiting + now.player.PlayerInventory[ConvertToResType] >= Count;
}

void MissionConvert::Describe(Members& members) {
  MissionMono::Describe(members);
  members("BaseView", BaseView);
  members("ConvertToResType", ConvertToResType);
  members("Count", Count);
}

// Reads the current level's record, so a character found before this mission began completes it on
// the first test.
bool MissionFindChar::CheckGoal(const MissionContext& now) {
  return now.player.CurrentLevelData().IsCharFound(BuildingType);
}

void MissionFindChar::Describe(Members& members) {
  MissionMono::Describe(members);
  members("BuildingType", BuildingType);
}

}  // namespace Source::Scripts::inline Data::inline Missions
