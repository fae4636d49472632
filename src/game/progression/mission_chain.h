#pragma once

#include <string>
#include <vector>

#include "game/framework/game_system.h"
#include "game/presentation/hud_screens.h"
#include "game/presentation/pointers.h"
#include "game/presentation/shop_screen.h"
#include "game/progression/missions.h"

namespace Source::Scripts::inline System::inline Tutor {

/// Leads the player through the level's missions, one at a time. It sees each death in exactly one update:
/// after CheckDeadSystem, and before StartRespawnSystem.
class NewMissionsSystem final : public GameSystemWithScreen<MissionsUIScreen> {
 public:
  void OnInit() override;
  void OnUpdate() override;

  bool IsAllMissionsComplete() const { return CurrentMissionId() >= std::ssize(missions); }
  /// Null when the chain is complete.
  const MissionMono* CurrentMission() const { return IsAllMissionsComplete() ? nullptr : &Current(); }
  /// The level's number and the mission's name, as analytics has them.
  std::string IntToMissionStr(int currentMissionId) const;

  void Describe(Members& members) override;

 private:
  int CurrentMissionId() const { return player->CurrentLevelData().CurrentMissionId; }
  MissionMono& Current() const { return *missions.at(CurrentMissionId()); }
  bool IsFirstLevel() const { return player->CurrentLevel == 0; }
  /// Whether that mission of the first level is the current one.
  bool IsAt(MissionType type) const { return IsFirstLevel() && CurrentMissionId() == static_cast<int>(type); }
  bool IsPlaceBomb() const { return dynamic_cast<const MissionPlaceBomb*>(CurrentMission()); }

  void HandleWaypoints(MissionMono& mission);
  void SetArrowTarget();
  void ShowDestination();
  void CompleteBombMission();

  void NextMission();
  void PreIncEvents(int currentMissionId);
  void PostIncEvents(int currentMissionId);
  /// Those on the screens, for the current mission.
  void TogglePointers();
  void ToggleShopPointer();
  void ToggleBombPointer() { bombUIScreen->TogglePointer(IsPlaceBomb()); }
  void ToggleMissionPointer();
  void CloseMissions();
  void OnLevel2End();

  std::vector<Ref<SceneObject>> levels;
  /// A waypoint counts as reached within this radius...
  float pointEnterDistance = 2.5f;
  /// ...and the pointer does not go back to it while the player is within this one.
  float prevWaypointReactivationDistance = 3;
  Ref<SceneObject> smithZone, cage, portalTo3;

  Ref<ShopUIScreen> shopUIScreen;
  Ref<BombUIScreen> bombUIScreen;
  Ref<CongratulationsUIScreen> conUIScreen;
  Ref<TutorialPointerView> tutorialPointer;
  std::vector<Ref<MissionMono>> missions;
  int tutorMissionsCount = 0;
  /// Raised again at each later load of the level.
  Signal<> AllMissionsCompleteEvent;
  Ecs::Filter filterDeadEnemies;
};

}  // namespace Source::Scripts::inline System::inline Tutor
