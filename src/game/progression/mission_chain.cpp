/*
 * Walks the player through the missions found under the current level, with the place in the chain
 * held as one index in the player data. Each update tests the current mission's goal; once it is
 * met, NextMission reports it, moves the index on, announces the changed player data and refreshes
 * the arrow, the panel and the screen pointers. A bomb mission advances from a button click
 * instead. Current() throws when the index is past the end, so code that can run after the last
 * mission checks IsAllMissionsComplete first.
 */
#include "game/progression/mission_chain.h"

#include <cctype>
#include <utility>

#include "game/presentation/camera_switcher_view.h"

namespace Source::Scripts::inline System::inline Tutor {

using enum MissionType;

void NewMissionsSystem::OnInit() {
  missions = levels.at(player->CurrentLevel)->FindAllInChildren<MissionMono>();
  tutorialPointer = GetInScene<TutorialPointerView>(Hidden::Include);
  filterDeadEnemies = world().Filter<DeadTag, Interactable, Lootable>();
  shopUIScreen = GetInScene<ShopUIScreen>(Hidden::Include);
  bombUIScreen = GetInScene<BombUIScreen>(Hidden::Include);
  conUIScreen = GetInScene<CongratulationsUIScreen>(Hidden::Include);
  // Stops at the first mission without the flag: yes, yes, no, yes gives 2.
  while (tutorMissionsCount < std::ssize(missions) && missions[tutorMissionsCount]->IsTutor) {
    ++tutorMissionsCount;
  }

  // The handlers are added before the check below, because a level loaded with its chain already
  // complete raises the event right here.
  AllMissionsCompleteEvent.Add(this, &NewMissionsSystem::CloseMissions);
  if (player->CurrentLevel == 1) AllMissionsCompleteEvent.Add(this, &NewMissionsSystem::OnLevel2End);
  // Leaves before the code below calls Current(), which would throw here.
  if (IsAllMissionsComplete()) return AllMissionsCompleteEvent.Raise();

  if (!std::exchange(player->AnalyticsProgress.logedTutorialStarted, true)) {
    pool().AnalyticsEvent.Raise({"tutorial_started"});
  }
  // The start of the current mission is reported at each load of an unfinished level, not only
  // when the mission is first reached.
  PostIncEvents(CurrentMissionId());
  SetArrowTarget();
  if (CurrentMissionId() == 0 && smithZone) smithZone->SetActive(false);
  screen->SetStartMission(Current().Name(), Current().Sprite);
  TogglePointers();
  screen->Button->clicked.Add(this, &NewMissionsSystem::ShowDestination);
  bombUIScreen->Button->clicked.Add(this, &NewMissionsSystem::CompleteBombMission);
}

void NewMissionsSystem::OnUpdate() {
  if (IsAllMissionsComplete()) return;
  MissionMono& mission = Current();
  if (mission.Waypoints.size() > 1) HandleWaypoints(mission);

  const bool done =
      mission.CheckGoal({*player, *config, pool(), game->PlayerView->object().position(), filterDeadEnemies});
  // This must follow CheckGoal, which prunes BaseViews: if the goal is not met the list still has
  // an entry, so front() is valid. The target is set in each update because the front entry
  // changes as others are removed.
  if (const auto* targets = dynamic_cast<const MissionDestroySpecificEntities*>(&mission)) {
    if (!done && mission.IsAtLastWaypoint()) tutorialPointer->SetTarget(targets->BaseViews.front()->object());
    // IsAt has to be asked before NextMission moves the index on.
    if (done && IsAt(DESTROY_STONES_NEAR_BLACKSMITH)) smithZone->SetActive(true);
  }
  if (done) NextMission();
}

// The first level takes its names from the enum, so renaming a mission object there leaves
// analytics alone. Elsewhere the object's name is used, or the bare index if that is empty. Id 3
// on the first level gives 1_mine_20_ore.
std::string NewMissionsSystem::IntToMissionStr(int currentMissionId) const {
  std::string name(IsFirstLevel() ? EnumName(static_cast<MissionType>(currentMissionId))
                                  : missions.at(currentMissionId)->Name());
  if (name.empty()) name = std::to_string(currentMissionId);
  // The cast is needed because tolower is undefined for a negative char.
  for (char& letter : name) letter = letter == ' ' ? '_' : std::tolower(static_cast<unsigned char>(letter));
  return fmt::format("{}_{}", player->CurrentLevel + 1, name);
}

// Moves the pointer's waypoint by at most one step forward and one back. The caller makes sure
// that there are at least two waypoints; a null one stops the stepping.
void NewMissionsSystem::HandleWaypoints(MissionMono& mission) {
  const Vec3 position = game->PlayerView->object().position();
  const auto& points = mission.Waypoints;
  int& current = mission.CurPointId;
  if (!points[current]) return;
  if (!mission.IsAtLastWaypoint() && IsWithin(pointEnterDistance, position, points[current]->position())) {
    ++current;
    SetArrowTarget();
  }

  if (current == 0 || !points[current] || !points[current - 1]) return;
  const Vec3 ahead = points[current]->position();
  const Vec3 behind = points[current - 1]->position();
  // Keep this distance larger than pointEnterDistance. A player who has just entered the 2.5
  // radius is inside the 3 radius too, so the step forward is not undone at once.
  if (IsWithin(prevWaypointReactivationDistance, position, behind)) return;
  // Steps back only when the player is at least as far from the next waypoint as the previous one
  // is. With waypoints at 0 and 10 on a line, a player at 4 is 6 away and keeps the pointer; at -4
  // he is 14 away and loses it.
  if (LengthSquared(ahead - position) < LengthSquared(ahead - behind)) return;
  --current;
  SetArrowTarget();
}

void NewMissionsSystem::SetArrowTarget() {
  const MissionMono& mission = Current();
  tutorialPointer->object().SetActive(mission.HasArrow);
  // Without a waypoint to aim at, the pointer keeps the target it had.
  if (!mission.HasArrow || mission.CurPointId >= std::ssize(mission.Waypoints)) return;
  if (const Ref<SceneObject> point = mission.Waypoints[mission.CurPointId]) {
    tutorialPointer->SetTarget(*point);
  }
}

// Flies the camera to the first waypoint, whichever one the arrow has reached by now.
void NewMissionsSystem::ShowDestination() {
  const MissionMono* mission = CurrentMission();
  if (!game->PlayerView->object().IsActive() || !mission || mission->Waypoints.empty()) return;
  game->CameraSwitcherView->ShowTarget(mission->Waypoints.front(), CameraSwitcherView::kFlightTime, true);
  screen->TogglePointer(false);
}

// After the last mission CurrentMission() is null, the cast in IsPlaceBomb yields null, and the
// click does nothing.
void NewMissionsSystem::CompleteBombMission() {
  if (IsPlaceBomb()) NextMission();
}

// The completion report needs the old index and the start report the new one, so the increment
// sits between them.
void NewMissionsSystem::NextMission() {
  PreIncEvents(CurrentMissionId());
  PostIncEvents(++player->CurrentLevelData().CurrentMissionId);
  pool().PlayerDataChangedEvent.Raise();
  TogglePointers();
  if (IsAllMissionsComplete()) return AllMissionsCompleteEvent.Raise();

  SetArrowTarget();
  screen->ChangeMission(Current().Name(), Current().Sprite);
}

// Ids count from 0 and reported numbers from 1. With three tutorial missions, id 2 becomes number
// 3, which sends the last tutorial step and then, once per player, the tutorial's completion. With
// no tutorial missions neither is sent.
void NewMissionsSystem::PreIncEvents(int currentMissionId) {
  const int number = currentMissionId + 1;
  const std::string name = IntToMissionStr(currentMissionId);
  if (number <= tutorMissionsCount) {
    pool().AnalyticsEvent.Raise({fmt::format("tutorial_step{0}_{1}", number, name)});
  }
  game->Event(fmt::format("{}_{}_complete", number, name));
  if (number == tutorMissionsCount && !std::exchange(player->AnalyticsProgress.logedTutorialComplted, true)) {
    pool().AnalyticsEvent.Raise({"tutorial_completed"});
  }
}

void NewMissionsSystem::PostIncEvents(int currentMissionId) {
  if (IsAllMissionsComplete()) return;
  game->Event(fmt::format("{}_{}_start", currentMissionId + 1, IntToMissionStr(currentMissionId)));
}

// Also valid once the chain is complete: no mission matches then, so each pointer is switched off.
void NewMissionsSystem::TogglePointers() {
  ToggleShopPointer();
  ToggleBombPointer();
  ToggleMissionPointer();
}

void NewMissionsSystem::ToggleShopPointer() {
  shopUIScreen->TogglePointer(IsAt(UPGRADE_PICKAXE_TO_3) || IsAt(UPGRADE_PICKAXE_TO_4) ||
                              IsAt(UPGRADE_PICKAXE_TO_5));
}

void NewMissionsSystem::ToggleMissionPointer() {
  constexpr float kDelay = 1;
  if (IsAt(GET_TO_GRINDER)) {
    screen->ShowPointerWithDelay(kDelay);
  } else {
    screen->TogglePointer(false);
  }
}

void NewMissionsSystem::CloseMissions() {
  tutorialPointer->object().SetActive(false);
  screen->CloseMission();
}

void NewMissionsSystem::OnLevel2End() {
  cage->SetActive(false);
  portalTo3->SetActive(true);
  conUIScreen->Open();
  conUIScreen->Animate();
}

void NewMissionsSystem::Describe(Members& members) {
  GameSystemWithScreen::Describe(members);
  members("levels", levels);
  members("pointEnterDistance", pointEnterDistance);
  members("prevWaypointReactivationDistance", prevWaypointReactivationDistance);
  members("smithZone", smithZone);
  members("cage", cage);
  members("portalTo3", portalTo3);
}

}  // namespace Source::Scripts::inline System::inline Tutor
