/*
 * Adds the progression types to the registry it is given, the missions in one call and the systems
 * in another. A new type of either kind has to be listed here to be included.
 */
#include "game/behaviours.h"
#include "game/progression/mission_chain.h"
#include "game/progression/opening_cutscenes.h"
#include "game/progression/smith_and_gate.h"

void RegisterProgression(Registry& registry) {
  registry.Add<MissionMono, MissionMine, MissionUp, MissionGetTo, MissionDestroySpecificEntities,
               MissionDestroyEnemies, MissionBuild, MissionArtefactPick, MissionArtefactDeliver,
               MissionConvert, MissionFindChar, MissionPlaceBomb>();
  registry.Add<NewMissionsSystem, StartCutsceneSystem, StartCutscene2System, BlacksmithCutsceneSystem,
               DoorOpenSequenceSystem>();
}
