/*
 * Registers the behaviours and systems of the game's services, grouped by feature, with the
 * registry it is given.
 */
#include "game/behaviours.h"
#include "game/services/analytics.h"
#include "game/services/boosts_system.h"
#include "game/services/cheats_system.h"
#include "game/services/fortune_system.h"
#include "game/services/iron_source_loader.h"
#include "game/services/local_ad_service.h"
#include "game/services/settings_systems.h"

void RegisterServices(Registry& registry) {
  registry.Add<IronSourceLoader, LocalAdService>();
  registry.Add<FortuneSystem, WheelOfFortuneUIScreen, FortuneWindowComponent, FortuneWheel, Slice,
               FortuneWheelManager, FortuneCreator>();
  registry.Add<BoostsSystem, BoostWindowScreen, BoostersTimersScreen>();
  registry.Add<SettingsSystem, VibrationSystem, CheatsSystem, OpenURLButtonComponent>();
  // AnalyticsSystem is not in the list because it is no Behaviour: it is reached through
  // App().State and belongs to no scene.
  registry.Add<FBLoader, GALoader, MyTrackerLoader, GA, AnalyticsLogSystem>();
}
