/*
 * Plans backwards by recursion: a method that finds something missing returns the plan for getting
 * that instead, until a need can be met by a walk, a visit, a bomb or a wait. Routes pass through
 * Follow, which puts a barrier on the way before the errand itself. Two fields are shared along
 * the chain and reset by Next: the purpose text, which is both the report and the brake on
 * circular needs, and the pillar being worked on. Since just one errand comes back, the rest of a
 * need is found again by later calls.
 */
#include "playtest/planner.h"

#include <algorithm>

#include "game/world/building_views.h"

namespace Playtest {
namespace {

using Kind = Errand::Kind;

/// A chain of needs longer than this goes round in a circle.
constexpr size_t kLongestPurpose = 400;
/// A storage with less in it is not worth the walk.
constexpr int kWorthwhileStock = 8;

BuildingType ShopThatSells(UpType type, int level) {
  switch (type) {
    case UpType::MINE:
      return level == 0 ? BuildingType::SMITH : BuildingType::MAGE_TOWER;
    case UpType::ARMOR:
      return BuildingType::SMITH;
    case UpType::STAFF:
      return BuildingType::MAGE_TOWER;
    case UpType::BOMB_DAMAGE:
      return BuildingType::ALCHEMIST;
    default:
      return BuildingType::TRAINER;
  }
}

// Rounds up, so that a part of a batch costs a whole one: 7 pieces in batches of 3 give (7 + 2) /
// 3 = 3.
int Batches(int count, int batchSize) { return (count + batchSize - 1) / batchSize; }

template <class T>
const T* As(const MissionMono& mission) {
  return dynamic_cast<const T*>(&mission);
}

}  // namespace

Errand Planner::Next(bool outmatched) {
  purpose.clear();
  pillarAtHand = kNoEntity;
  const MissionMono* mission = view.missions->CurrentMission();
  Plan plan = outmatched ? Toughen() : std::nullopt;
  if (!plan) plan = mission ? Pursue(*mission) : Leave();
  // No plan becomes a Wait with an empty route and "(no way)" in its purpose. A plan can also be a
  // Wait, when a converter already holds enough, and then the mark is absent.
  Errand errand = plan.value_or(Errand());
  errand.purpose = plan ? purpose : purpose + " (no way)";
  return errand;
}

Errand Planner::StepAwayFrom(Vec3 point, float distance) {
  // If no place is far enough away, the errand is still a Walk, but its route is empty.
  const auto route = navigator.ToPlace([&](Vec3 place) { return glm::distance(place, point) >= distance; });
  return {Kind::Walk, route.value_or(Route()), {}, "step away"};
}

Planner::Plan Planner::Pursue(const MissionMono& mission) {
  if (const auto* goal = As<MissionMine>(mission)) return Gather(goal->ResType, goal->Count);
  if (const auto* goal = As<MissionConvert>(mission)) return Convert(goal->BaseView->Entity, goal->Count);
  if (const auto* goal = As<MissionUp>(mission)) return Upgrade(goal->UpType);
  if (const auto* goal = As<MissionBuild>(mission)) return Build(goal->BaseView->Entity);
  if (const auto* goal = As<MissionArtefactPick>(mission)) return Fetch(goal->ResType);
  if (const auto* goal = As<MissionArtefactDeliver>(mission)) return Deliver(goal->ResType);
  if (const auto* goal = As<MissionFindChar>(mission)) return Uncover(FindBuilding(goal->BuildingType));
  if (const auto* goal = As<MissionDestroyEnemies>(mission)) {
    return Destroy([&](Entity entity) {
      return pool.Inter.Get(entity).Value == InteractibleType::ENEMY &&
             pool.Lootable.Get(entity).ResType == goal->DropType;
    });
  }
  if (const auto* goal = As<MissionDestroySpecificEntities>(mission)) {
    return Destroy(
        [&](Entity entity) { return std::ranges::count(goal->BaseViews, pool.View.Get(entity).Value) > 0; });
  }

  const Vec3 end = mission.Waypoints.back()->position();
  if (const auto* goal = As<MissionGetTo>(mission)) {
    // The route has to end half a unit inside the mission's radius: for a Distance of 3 it ends
    // less than 2.5 from the last waypoint.
    if (Plan walk = GoNear(end, goal->Distance - 0.5f)) return walk;
    return Leave();  // it lies behind the gate
  }
  // Whatever mission matched no type above is treated as a bomb to be set off within 2 units of
  // its last waypoint.
  if (view.Held(ResType::BOMB) == 0) return Gather(ResType::BOMB, 1);
  return Follow(Kind::Bomb, navigator.ToPlace([&](Vec3 place) { return glm::distance(place, end) < 2; }));
}

Planner::Plan Planner::Leave() {
  purpose += "leave > ";
  if (view.player.CurrentLevel == 0 && !view.player.IsDoorOpened) {
    if (view.Held(ResType::KEY) == 0) return Gather(ResType::KEY, 1);
    return Follow(Kind::Visit, navigator.To([](const SceneObject& object) { return object.tag == "door"; }));
  }
  return Go(Kind::Visit, "portal", [](Entity) { return true; });
}

Planner::Plan Planner::Toughen() {
  std::vector types{UpType::STAFF, UpType::ATTACK, UpType::HP, UpType::ARMOR, UpType::ATTACK_SPEED};
  // The lowest level comes first, and equal levels keep the order of the list: with STAFF at 2 and
  // ATTACK and HP at 1, ATTACK is tried before HP, and STAFF after both.
  std::ranges::stable_sort(types, {}, [this](UpType type) { return view.ShownLevel(type); });
  for (const UpType type : types) {
    if (!view.IsBuilt(FindBuilding(ShopThatSells(type, view.player.CurrentLevel)))) continue;
    if (Plan plan = Upgrade(type)) return plan;
  }
  return {};
}

Planner::Plan Planner::Gather(ResType type, int count) {
  purpose += fmt::format("{} {} > ", count, EnumName(type));
  // Needs can lead back to each other, and each round through here makes the text longer. Past the
  // limit the branch gives up with no plan, which ends the recursion.
  if (purpose.size() > kLongestPurpose) return {};
  if (type == ResType::KEY && !view.game.IsDoorTouched) {
    return Follow(Kind::Visit, navigator.To([](const SceneObject& object) { return object.tag == "door"; }));
  }
  if (view.shop->BuyItems.contains(type)) {
    return Shop(type == ResType::KEY ? BuildingType::SMITH : BuildingType::ALCHEMIST,
                view.config.ResBuyCosts.at(type), view.shop->BuyItems.at(type)->Button);
  }
  const Entity converter =
      FindBuilding([&](Entity b) { return pool.Converter.Has(b) && pool.Converter.Get(b).Out.Type == type; });
  // A converter is used even if it is not built yet, as Convert then plans the building of it. The
  // exchanger below is the last resort and has to be standing already.
  if (converter != kNoEntity) return Convert(converter, count);
  if (Plan plan = Harvest(type)) return plan;
  const Entity exchanger =
      FindBuilding([&](Entity b) { return pool.Exchanger.Has(b) && pool.Exchanger.Get(b).Out.Type == type; });
  return exchanger != kNoEntity && view.IsBuilt(exchanger) ? Exchange(exchanger, count) : std::nullopt;
}

Planner::Plan Planner::Harvest(ResType type) {
  const auto route = navigator.To([&](const SceneObject& object) {
    const Entity entity = GameView::EntityAt(object);
    if (object.tag == "zone") {
      // A zone is judged by its storage alone. Has comes first, so that the inventory is read just
      // for storages, and a stock of 7 is passed over while one of 8 is fetched.
      return pool.Storage.Has(entity) && pool.Inventory.Get(entity).Value[type] >= kWorthwhileStock;
    }
    if (object.tag != "attackable" || !pool.Lootable.Has(entity) ||
        pool.Lootable.Get(entity).ResType != type) {
      return false;
    }
    return pool.Inter.Get(entity).Value == InteractibleType::ENEMY ? view.CanBeat(entity)
                                                                   : view.CanMine(entity);
  });
  return Follow(route && route->target->tag == "zone" ? Kind::Visit : Kind::Walk, route);
}

Planner::Plan Planner::Convert(Entity converter, int count) {
  if (!view.IsBuilt(converter)) return Build(converter);
  const Converter& recipe = pool.Converter.Get(converter);
  // What still has to be put in. For 10 pieces with 3 held, a recipe of 3 in for 2 out and 4
  // already inside: 7 pieces take 4 batches, so 4 * 3 - 4 = 8 are needed.
  const int input = Batches(count - view.Held(recipe.Out.Type), recipe.Out.Count) * recipe.In.Count -
                    pool.Inventory.Get(converter).Value[recipe.In.Type];
  // Enough is inside or already held, so a plan without a route waits for the converter instead of
  // bringing more.
  if (input <= 0) return Errand();
  return view.Held(recipe.In.Type) < input ? Gather(recipe.In.Type, input) : VisitZone(converter);
}

Planner::Plan Planner::Exchange(Entity exchanger, int count) {
  const Exchanger& trade = pool.Exchanger.Get(exchanger);
  // Here one unit of input counts as one batch of output. For 25 pieces with 5 held, 10 to a batch
  // and 1 unit inside, that is 2 - 1 = 1. At zero or less the zone is visited all the same.
  const int input = Batches(count - view.Held(trade.Out.Type), trade.Out.Count) -
                    pool.Inventory.Get(exchanger).Value[trade.In.Type];
  return view.Held(trade.In.Type) < input ? Gather(trade.In.Type, input) : VisitZone(exchanger);
}

Planner::Plan Planner::Build(Entity building) {
  if (building == kNoEntity) return {};
  purpose += fmt::format("build {} > ", pool.ObjectOf(building).name);
  if (purpose.size() > kLongestPurpose) return {};
  // Follow has to know this pillar: if it were taken for a barrier on the way to its own
  // materials, Build would be called for it again and again until the purpose grew too long.
  if (pool.Pillar.Has(building)) pillarAtHand = building;
  if (!pool.BuildingView.Get(building).Value->ZoneView->object().IsShown()) return Uncover(building);
  if (pool.LevelRequired.Get(building).Value > view.ShownLevel(UpType::STAFF)) return Upgrade(UpType::STAFF);
  // Everything is gathered before the first visit: a converter takes all that the player holds, so what is
  // made from something comes before that something.
  std::vector<Cost> price = *pool.Building.Get(building).Costs;
  // The order rests on the values of ResType: the cost with the highest value is gathered first,
  // so a product has to rank above what it is made from. The price is a copy, so sorting leaves
  // the building's own list alone.
  std::ranges::sort(price, std::greater(), &Cost::Type);
  for (const Cost cost : price) {
    if (view.Held(cost.Type) < cost.Count) return Gather(cost.Type, cost.Count);
  }
  return VisitZone(building);
}

// There are three ways to make a building's zone appear: break the stone that activates the pillar
// on its death, visit the lost character that belongs to the building, or build the one that owns
// its view. If no owner is found, Build gets kNoEntity and returns no plan.
Planner::Plan Planner::Uncover(Entity building) {
  if (pool.Pillar.Has(building)) {
    return Destroy([&](Entity stone) { return pool.ActiveObjectOnDeath.Get(stone).Value == building; });
  }
  if (pool.FoundCharBuilding.Has(building)) {
    const BuildingType type = pool.Building.Get(building).Type;
    return Go(Kind::Visit, "foundChar", [&](Entity lost) { return pool.FoundChar.Get(lost).Value == type; });
  }
  return Build(FindBuilding([&](Entity owner) {
    return std::ranges::count(pool.GameObjectsOwner.Get(owner).Value, pool.View.Get(building).Value) > 0;
  }));
}

Planner::Plan Planner::Upgrade(UpType type) {
  const int next = view.ShownLevel(type) + 1;
  purpose += fmt::format("{} {} > ", EnumName(type), next);
  const std::vector<Cost>& prices = view.config.PlayerUpsCosts.at(type);
  // Levels count from 1 and prices from 0, so level 1 costs prices[0]. With five prices, level 6
  // does not exist and there is no plan.
  if (next > std::ssize(prices) || purpose.size() > kLongestPurpose) return {};

  const BuildingType shop = ShopThatSells(type, view.player.CurrentLevel);
  const auto& artefacts = view.config.PlayerUpsArtefactsCosts.at(type);
  // The artefact has to lie in the shop's own inventory before the upgrade can be bought, so
  // carrying it there comes before gathering the price.
  if (artefacts.contains(next) && view.player.UpgraderInventories.at(shop)[artefacts.at(next)] == 0) {
    return Deliver(artefacts.at(next));
  }
  return Shop(shop, prices[next - 1], view.shop->UpItems.at(type)->Button);
}

Planner::Plan Planner::Shop(BuildingType type, Cost price, Ref<Button> button) {
  const Entity shop = FindBuilding(type);
  if (!view.IsBuilt(shop)) return Build(shop);
  if (view.Held(price.Type) < price.Count) return Gather(price.Type, price.Count);
  Plan visit = VisitZone(shop);
  // Follow may have put a barrier first, and then the errand ends somewhere else. The button is
  // attached just when the route really leads to this shop.
  if (visit && visit->route.target && GameView::EntityAt(*visit->route.target) == shop) {
    visit->purchase = button;
  }
  return visit;
}

Planner::Plan Planner::Fetch(ResType artefact) {
  purpose += fmt::format("fetch {} > ", EnumName(artefact));
  if (artefact == ResType::KEY) return Gather(artefact, 1);
  // The backpack holds one.
  for (const auto& [shop, wanted] : view.config.ArtefactReqs) {
    for (const ResType carried : wanted) {
      // Whatever artefact is carried goes to its shop before another is picked up. This cannot
      // circle with Deliver, which calls Fetch just when nothing of that type is held.
      if (view.Held(carried) > 0) return Deliver(carried);
    }
  }
  return Go(Kind::Visit, "pickable",
            [&](Entity item) { return pool.Lootable.Get(item).ResType == artefact; });
}

Planner::Plan Planner::Deliver(ResType artefact) {
  if (view.Held(artefact) == 0) return Fetch(artefact);
  const Entity shop = FindBuilding(view.config.ArtefactToBuilding.at(artefact));
  // No building on this level takes the artefact, so the way to its shop leads through the exit.
  if (shop == kNoEntity) return Leave();
  return Go(Kind::Visit, "upgrader", [&](Entity entity) { return entity == shop; });
}

Planner::Plan Planner::Destroy(const Test& isVictim) {
  const auto route = navigator.To([&](const SceneObject& object) {
    const Entity entity = GameView::EntityAt(object);
    return pool.Hp.Has(entity) && object.Find<BaseView>() && isVictim(entity);
  });
  const Entity victim = route ? GameView::EntityAt(*route->target) : kNoEntity;
  // A cracked wall needs bombs, while other victims are attacked by walking into them.
  return pool.Inter.Get(victim).Value == InteractibleType::CRACKED_WALL ? Blast(victim)
                                                                        : Follow(Kind::Walk, route);
}

Planner::Plan Planner::Blast(Entity wall) {
  purpose += "blast > ";
  if (purpose.size() > kLongestPurpose) return {};
  if (pool.LevelRequired.Get(wall).Value > view.ShownLevel(UpType::BOMB_DAMAGE)) {
    return Upgrade(UpType::BOMB_DAMAGE);
  }
  if (view.Held(ResType::BOMB) == 0) return Gather(ResType::BOMB, 1);
  Plan plan = Follow(
      Kind::Bomb, navigator.To([&](const SceneObject& object) { return &object == &pool.ObjectOf(wall); }));
  // Without a target the route leads to a place and not to a thing. Follow may have returned
  // another kind of errand for a barrier, and that one keeps its target.
  if (plan && plan->kind == Kind::Bomb) plan->route.target = {};
  return plan;
}

Planner::Plan Planner::GoNear(Vec3 point, float distance) {
  return Follow(Kind::Walk,
                navigator.ToPlace([&](Vec3 place) { return glm::distance(place, point) < distance; }));
}

Planner::Plan Planner::Go(Kind kind, std::string_view tag, const Test& test) {
  return Follow(kind, navigator.To([&](const SceneObject& object) {
    return object.tag == tag && test(GameView::EntityAt(object));
  }));
}

Planner::Plan Planner::VisitZone(Entity building) {
  return Go(Kind::Visit, "zone", [&](Entity entity) { return entity == building; });
}

Planner::Plan Planner::Follow(Kind kind, std::optional<Route> route) {
  if (!route) return {};
  // A rockfall can be dug through, between two falls, to get at what its own pillar needs.
  if (const Entity barrier = route->barrier; barrier != kNoEntity && barrier != pillarAtHand) {
    // The barrier becomes the errand, and the route behind it is dropped: once it is gone, the
    // next call searches anew and meets the next one, if there is one.
    return pool.Building.Has(barrier) ? Build(barrier) : Blast(barrier);
  }
  return Errand{kind, std::move(*route)};
}

Entity Planner::FindBuilding(const Test& test) const {
  for (Entity building : view.buildings) {
    if (test(building)) return building;
  }
  return kNoEntity;
}

Entity Planner::FindBuilding(BuildingType type) const {
  return FindBuilding([&](Entity building) { return pool.Building.Get(building).Type == type; });
}

}  // namespace Playtest
