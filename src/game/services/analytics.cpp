/*
 * Carries the names of game events to the analytics back ends and starts those back ends. The
 * loaders run as a scene creates them, and the launch is reported from the app event log's
 * completion callback, so it waits until that log is up. During play, the ECS system at the end
 * reads the update's events through filters, turns purchases and pick-ups into report names, and
 * passes them all through one send step that drops empty names. The back ends are shared state
 * that outlives the scenes, so what a scene object hooks onto them must be unhooked again.
 */
#include "game/services/analytics.h"

#include <algorithm>
#include <vector>

void AnalyticsSystem::LogEvent(const std::string& data) const {
  AnalyticsBackEnds::Get().appEvents->LogAppEvent(data);
  AnalyticsBackEnds::Get().designEvents->SendDesignEvent(data);
  MyTrackerLoader::LogEvent(data);
  Log::Info("GAME EVENT {}", data);
}

// On a first launch this sends three events in order: FirstAppLaunch, tutorial_started and
// AppLaunch. Later launches send just AppLaunch. The stored flag is keyed by the string in
// firstAppLaunch, so changing that string would make existing installs report a first launch
// again.
void AnalyticsSystem::LogLaunch() const {
  if (App().preferences.GetInt(firstAppLaunch) == 0) {
    LogEvent("FirstAppLaunch");
    LogEvent("tutorial_started");
    App().preferences.SetInt(firstAppLaunch, 1);
  }
  LogEvent("AppLaunch");
}

void FBLoader::OnCreate() {
  IAppEventLog& appEvents = *AnalyticsBackEnds::Get().appEvents;
  // The log stays initialized across scenes while this loader is created anew, so without this
  // return each scene load would report another launch.
  if (appEvents.IsInitialized()) return;
  appEvents.Initialize(OnLoaded);
  Log::Info("FB loading");
}

void FBLoader::OnLoaded() {
  Log::Info("FB loaded");
  AnalyticsSystem::instance().LogLaunch();
}

void GALoader::OnCreate() {
  IDesignEventLog& designEvents = *AnalyticsBackEnds::Get().designEvents;
  // Subscribing comes before Initialize so that the answer cannot be missed. The subscription is
  // kept because the log outlives this object, and OnDestroy has to remove the handler.
  subscription = designEvents.Initialized.Add(OnLoaded);
  designEvents.Initialize();
  Log::Info("GA loading");
}

void MyTrackerLoader::OnCreate() {
  IInstallTracker& tracker = *AnalyticsBackEnds::Get().installTracker;
  // The settings go in before Initialize, so that a back end can read them as it starts.
  tracker.configuration = {.trackLaunches = true, .bufferingPeriod = 1};
  tracker.SetDebugMode(true);
  tracker.Initialize(_key);
  Log::Info("MyTracker loading");
}

void GA::OnInit() {
  IDesignEventLog& designEvents = *AnalyticsBackEnds::Get().designEvents;
  // On iOS the start waits for the player's answer, which comes back through OnConsentAnswer;
  // elsewhere there is nothing to wait for.
  if (App().device.IsIOS()) {
    designEvents.RequestTrackingConsent(*this);
  } else {
    designEvents.Initialize();
  }
}

// The reports go by these names, blanks and all: do not tidy them.
namespace Source::Scripts::inline System::inline SDK {
namespace {

/// Empty for what is not reported.
std::string PickUpName(ResType type) {
  // The reported names differ from the enumerators in places, such as whetstone for GRINDER_WHEEL
  // and parchment for VELLUM, so they cannot be derived from them.
  switch (type) {
    case ResType::HAMMER:
      return "get_hammer";
    case ResType::GRINDER_WHEEL:
      return "get_whetstone";
    case ResType::ANVIL:
      return "get_anvil";
    case ResType::DUMMY:
      return "get_dummy";
    case ResType::MAX_PICK:
      return "get_pickaxe_lvl10";
    case ResType::STAFF:
      return "get_staff";
    case ResType::AMULET:
      return "get_amulet";
    case ResType::VELLUM:
      return "get_parchment";
    case ResType::BOX:
      return "get_box";
    case ResType::EMPTY_BOTTLE:
      return "get_empty_bottle";
    case ResType::REAGENT:
      return "get_reagent";
    default:
      return {};
  }
}

}  // namespace

void AnalyticsLogSystem::OnInit() {
  // The events live in a world of their own, while the buildings to be counted are in the main
  // one.
  filterLogEvent = eventWorld().Filter<AnalyticsEvent>();
  filterBuildingBought = eventWorld().Filter<BuildingBoughtEvent>();
  filterArtPick = eventWorld().Filter<PickArtefactEvent>();
  filterBuilding = world().Filter<Building>();
}

void AnalyticsLogSystem::OnUpdate() {
  for (Entity event : filterLogEvent) Send(pool().AnalyticsEvent.Get(event).Value);
  for (Entity event : filterBuildingBought) Send(PurchaseName(pool().BuildingBoughtEvent.Get(event).Value));
  SendPickUps();
}

int AnalyticsLogSystem::CountBuildingByType(BuildingType type) const {
  int count = 0;
  for (Entity building : filterBuilding) {
    // A building at level 0 exists but is not built yet, so it is left out.
    if (pool().Building.Get(building).Type == type && pool().Level.Get(building).Value > 0) ++count;
  }
  return count;
}

// Numbered names carry the count of built buildings of that type at the moment of sending: with
// three pillars above level 0 the name is build_column_3.
std::string AnalyticsLogSystem::PurchaseName(Entity building) const {
  // Helpers are told apart by what their house stores: iron ore is reported as crystal, any other
  // resource as gold.
  const auto storesOre = [this](Entity house) {
    return pool().Storage.Get(house).ResType == ResType::IRON_ORE;
  };
  switch (const BuildingType type = pool().Building.Get(building).Type) {
    case BuildingType::SMITH:
      return "build_blacksmith";
    case BuildingType::GRINDER:
      return "build_grinder";
    case BuildingType::PILLAR:
      return fmt::format("build_column_{0}", CountBuildingByType(type));
    case BuildingType::BRIDGE:
      return fmt::format("build_bridge_{0}", CountBuildingByType(type));
    case BuildingType::HELPER_HOUSE:
      return storesOre(building) ? "build_helper_crystal" : "build_helper_gold";
    case BuildingType::SMELTER:
      return "build_foundry";
    case BuildingType::TRAINER:
      return "build_warlord";
    case BuildingType::DECOR:
      return fmt::format("buy_decor_{0}", CountBuildingByType(type));
    case BuildingType::ADDITIONAL_HELPER:
      // The extra helper has no storage of its own to ask here; its component points to the house
      // whose storage decides.
      return storesOre(pool().AdditionalHelperBuilding.Get(building).Building) ? "buy_helper_crystal"
                                                                               : "buy_helper_gold";
    case BuildingType::MAGIC_BRIDGE:
      return "build_rooted bridge";
    case BuildingType::MAGE_TOWER:
      return "build_mage tower";
    case BuildingType::ALCHEMIST:
      return "build_alchemist house";
    case BuildingType::SAWMILL:
      return "build_sawmill";
    case BuildingType::EXCHANGER:
      return "build_exchanger";
    // Listed by name instead of under a default, so that a compiler can warn when a new building
    // type is not handled.
    case BuildingType::MAGIC_WALL:
      break;
  }
  return {};
}

void AnalyticsLogSystem::SendPickUps() {
  // Two events in one update may name the same artefact; it is reported once.
  std::vector<Entity> sent;
  for (Entity event : filterArtPick) {
    const Entity artefact = pool().PickArtefactEvent.Get(event).Target;
    // One that did not fit in the backpack is still alive.
    const bool picked =
        pool().Inter.Get(artefact).Value == InteractibleType::RESOURCE && pool().Dead.Has(artefact);
    if (!picked || std::ranges::count(sent, artefact) > 0) continue;
    sent.push_back(artefact);
    Send(PickUpName(pool().Lootable.Get(artefact).ResType));
  }
}

// An empty name stops here, so an unreported item or building causes no save request either.
void AnalyticsLogSystem::Send(const std::string& name) {
  if (name.empty()) return;
  game->Event(name);
  pool().PlayerDataChangedEvent.Raise();
}

}  // namespace Source::Scripts::inline System::inline SDK
