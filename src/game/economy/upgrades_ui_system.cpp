/*
 * An OpenUpgradesEvent opens the screen for one building, which stays in curBuilding and decides
 * the rows on offer and whose inventory is searched for artefacts. Buying checks the price and the
 * artefact again, charges the player, raises the level and refreshes the rows. The icons and the
 * new pickaxe model wait in boughtUps until Close, which gives the controls back. Levels are
 * stored from 0 but shown from 1, so the next level is stored as Ups + 1 and shown as Ups + 2.
 */
#include "game/economy/upgrades_ui_system.h"

#include <algorithm>
#include <ranges>

#include "game/framework/bootstrap.h"
#include "game/presentation/fading_views.h"
#include "game/services/iron_source_loader.h"
#include "game/world/base_view.h"
#include "game/world/building_views.h"
#include "game/world/player_controls.h"
#include "game/world/player_stats.h"

namespace Source::Scripts::inline System::inline Buildings {
namespace {

/// The best pickaxe that is sold in the first level, as shown.
constexpr int kFirstLevelPickaxeLimit = 10;

std::vector<UpType> UpgradesSoldAt(BuildingType type) {
  using enum UpType;
  switch (type) {
    case BuildingType::SMITH:
      return {MINE, ARMOR};
    case BuildingType::TRAINER:
      return {ATTACK, ATTACK_SPEED, HP};
    case BuildingType::MAGE_TOWER:
      return {MINE, STAFF};
    case BuildingType::ALCHEMIST:
      return {BOMB_DAMAGE};
    default:
      return {};
  }
}

// The key is on offer only at the smith, and only when the player has touched the door and holds
// no key.
std::vector<ResType> ResourcesSoldAt(BuildingType type, bool keyIsWanted) {
  if (type == BuildingType::SMITH && keyIsWanted) return {ResType::KEY};
  if (type == BuildingType::ALCHEMIST) return {ResType::BOMB};
  return {};
}

}  // namespace

void UpgradesUISystem::OnInit() {
  filter = eventWorld().Filter<OpenUpgradesEvent>();
  for (const auto& [type, row] : screen->UpItems) {
    row->Button->clicked.Add([this, type = type] { BuyUpgrade(type); });
  }
  for (const auto& [type, row] : screen->BuyItems) {
    row->Button->clicked.Add([this, type = type] { BuyResource(type); });
  }
  screen->closeButton->clicked.Add([this] {
    Close();
    IronSourceLoader::instance()->ShowInter();
  });
  // A hold can end behind the wheel's window, and leaving that state hides every screen, this one included.
  Bootstrap::Instance()->StateExitEvent.Add([this](GameStateID) { Close(); });
}

void UpgradesUISystem::OnUpdate() {
  for (Entity event : filter) Open(pool().OpenUpgradesEvent.Get(event).BuildingEnt);
  // Runs after the opening loop, so a screen opened in the same update as a respawn is closed
  // again at once.
  if (pool().RespawningTick.Has(game->PlayerEntity)) Close();
}

void UpgradesUISystem::Open(Entity building) {
  const BuildingType type = pool().Building.Get(building).Type;
  curBuilding = building;
  const auto upTypes = UpgradesSoldAt(type);
  const auto resTypes =
      ResourcesSoldAt(type, game->IsDoorTouched && player->PlayerInventory[ResType::KEY] == 0);

  screen->SetUpTypes(upTypes, resTypes, type);
  UpdateUI(upTypes, resTypes);
  screen->Open();
  TakeControls(*joystick);
  isOpen = true;
}

void UpgradesUISystem::Close() {
  // Close is called from several places, also when nothing is open. The flag makes repeated calls
  // harmless, so that controls are returned once for each time they were taken.
  if (!std::exchange(isOpen, false)) return;
  ReturnControls(*joystick);
  screen->Close();
  AnimateDelayedUps();
}

// Also called with rows that this building does not sell, so the missing artefacts may include
// some that are meant for other shops.
void UpgradesUISystem::UpdateUI(const std::vector<UpType>& upTypes, const std::vector<ResType>& resTypes) {
  std::vector<ResType> missing;
  for (const UpType type : upTypes) {
    UpgradesUIItem& row = *screen->UpItems.at(type);
    const std::optional<Cost> price = NextPrice(type);
    if (!price) {
      row.SetMax(type);
      continue;
    }
    const std::optional<ResType> artefact = MissingArtefact(type);
    // A missing artefact makes the row unaffordable whatever the player owns.
    row.UpdateUIItem(*price, !artefact && CanPay(*price), type, player->Ups[type] + 2);
    if (artefact) {
      row.SetArtReq(*artefact);
      missing.push_back(*artefact);
    }
  }

  const std::vector<ResType>& wanted = config->ArtefactReqs.at(pool().Building.Get(curBuilding).Type);
  // Searching through wanted drops artefacts of other shops and picks the first missing one in
  // this shop's own order.
  if (const auto first = std::ranges::find_first_of(wanted, missing); first != wanted.end()) {
    pool().UpgraderView.Get(curBuilding).Value->SetItem(*first);
  }

  for (const ResType type : resTypes) {
    const Cost price = config->ResBuyCosts.at(type);
    screen->BuyItems.at(type)->UpdateUIItem(*config, price, CanPay(price), type);
  }
}

// Covers the rows of both maps, since a single purchase can change what the player can afford in
// any of them.
void UpgradesUISystem::UpdateAllRows() {
  const auto upTypes = std::views::keys(screen->UpItems);
  const auto resTypes = std::views::keys(screen->BuyItems);
  UpdateUI({upTypes.begin(), upTypes.end()}, {resTypes.begin(), resTypes.end()});
}

// Empty when there is nothing more to buy: the price list has ended, or the first level holds the
// pickaxe back. There a stored 8 can still go to 9, shown as 10, but 9 cannot go on to 10.
std::optional<Cost> UpgradesUISystem::NextPrice(UpType upType) const {
  const int next = player->Ups[upType] + 1;
  const std::vector<Cost>& prices = config->PlayerUpsCosts.at(upType);
  const bool heldBack =
      upType == UpType::MINE && player->CurrentLevel == 0 && next >= kFirstLevelPickaxeLimit;
  if (heldBack || next >= std::ssize(prices)) return {};
  return prices[next];
}

std::optional<ResType> UpgradesUISystem::MissingArtefact(UpType upType) const {
  const std::map<int, ResType>& byShownLevel = config->PlayerUpsArtefactsCosts.at(upType);
  // The map is keyed by the level as shown: with 3 stored, the next level is 4, shown as 5, so key
  // 5 is looked up. An artefact already delivered to this building no longer counts as missing.
  const auto needed = byShownLevel.find(player->Ups[upType] + 2);
  if (needed == byShownLevel.end() || pool().Inventory.Get(curBuilding).Value[needed->second] > 0) return {};
  return needed->second;
}

bool UpgradesUISystem::Pay(Cost cost) {
  if (!CanPay(cost)) return false;
  player->PlayerInventory[cost.Type] -= cost.Count;
  pool().PlayerDataChangedEvent.Raise();
  return true;
}

void UpgradesUISystem::BuyUpgrade(UpType upType) {
  const std::optional<Cost> price = NextPrice(upType);
  // Pay stands last because it takes the resources; the earlier checks must be able to refuse
  // without charging.
  if (!price || MissingArtefact(upType) || !Pay(*price)) return;
  const int level = player->Ups[upType] + 1;
  SetUpLevel(pool(), *config, game->PlayerEntity, upType, level);
  boughtUps.push_back(upType);
  LogUpgrade(upType, level);
  UpdateAllRows();
}

void UpgradesUISystem::BuyResource(ResType resType) {
  if (!Pay(config->ResBuyCosts.at(resType))) return;
  ++player->PlayerInventory[resType];
  UpdateAllRows();
  // One key is enough, so its row goes away after the sale. Open decides afresh whether to offer
  // it.
  if (resType == ResType::KEY) screen->BuyItems.at(resType)->object().SetActive(false);
}

void UpgradesUISystem::LogUpgrade(UpType upType, int level) {
  using enum UpType;
  static const std::map<UpType, std::string_view> kNames = {
      {MINE, "pickaxe"}, {ATTACK, "attack"},    {ATTACK_SPEED, "aspd"}, {ARMOR, "armor"},
      {HP, "health"},    {BOMB_DAMAGE, "bomb"}, {STAFF, "magicStaff"}};
  // A pickaxe raised to a stored 4 is logged as upgrade_pickaxe_lvl5.
  pool().AnalyticsEvent.Raise({fmt::format("upgrade_{}_lvl{}", kNames.at(upType), level + 1)});
}

void UpgradesUISystem::AnimateDelayedUps() {
  PlayerView& view = *game->PlayerView;
  float height = 0;
  // The list is emptied as it is read, so the next Close does not replay these icons. Each icon
  // gets a height one above the last, starting from 0.
  for (const UpType type : std::exchange(boughtUps, {})) {
    ShowUpgradeIcon(*config, view, type, height++);
    if (type != UpType::MINE) continue;
    // Uses the level reached by now, so after two pickaxe purchases in one visit both passes set
    // the final model.
    view.SetPick(player->Ups[UpType::MINE]);
    view.PlayUpgradeEffect();
  }
  view.SetStaff(player->Ups[UpType::STAFF]);
}

void UpgradesUISystem::Describe(Members& members) {
  GameSystemWithScreen::Describe(members);
  members("joystick", joystick);
}

}  // namespace Source::Scripts::inline System::inline Buildings
