#include "game/behaviours.h"
#include "game/services/analytics.h"
#include "game/services/iron_source_loader.h"
#include "game/services/local_ad_service.h"

void RegisterServices(Registry& registry) {
  registry.Add<IronSourceLoader, LocalAdService>();
  registry.Add<FBLoader, GALoader, MyTrackerLoader, GA, AnalyticsLogSystem>();
}
