/*
 * Hands the economy's systems to the registry in four calls, which keep zones and buying, stock,
 * reactions, and loot apart. A new system of the economy has to be added to one of them.
 */
#include "game/behaviours.h"
#include "game/economy/building_reactions.h"
#include "game/economy/construction.h"
#include "game/economy/loot.h"
#include "game/economy/pick_artefact_system.h"
#include "game/economy/production.h"
#include "game/economy/upgrades_ui_system.h"
#include "game/economy/zone_systems.h"

void RegisterEconomy(Registry& registry) {
  registry.Add<ZoneActionSystem, UpgradesUISystem, ResGiveTickSystem, BuyBuildingSystem,
               SpellCastBuildingSystem>();
  registry.Add<PutToConverterSystem, PutTakeStorageSystem, ExchangerSystem, ConverterTickSystem>();
  registry.Add<BuyBuildingReactionSystem, FoundCharSystem, PickArtefactSystem>();
  registry.Add<TryLootSystem, LootSystem>();
}
