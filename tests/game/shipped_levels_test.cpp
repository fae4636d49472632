// The rules for what stands in a level.

#include <set>

#include "game/presentation/animation_view.h"
#include "game/presentation/feedback_views.h"
#include "game/shipped_test.h"

namespace {

// An object without an InteractableView is of no type, so the answer is false and not an error.
bool IsA(InteractibleType type, const SceneObject& object) {
  const auto* view = object.Find<InteractableView>();
  return view && view->Type == type;
}

// Not the opposite of StaysGone: an object without a RespawnableView is neither. Test for the one
// that is meant, and do not negate the other.
bool Respawns(const SceneObject& object) {
  const auto* view = object.Find<RespawnableView>();
  return view && view->CanRespawn;
}

/// Whether the saved game remembers that it is gone.
bool StaysGone(const SceneObject& object) { return object.Find<RespawnableView>() && !Respawns(object); }

// Turns a zone's collider into a box in the world. The centre goes through the full matrix, while
// the size is scaled by hand and halved, because a Volume takes half extents: a side of 4 at scale
// 1.5 gives 3.
Volume VolumeOf(const ZoneView& zone) {
  const SceneObject& object = zone.object();
  const Collider& box = object.Get<Collider>();
  return {object.matrix() * Vec4(box.center, 1), object.rotation(), box.size * object.scale() / 2.0f};
}

/// What the level gives without limit: by deposits and enemies that return, and by what can be built of that.
std::set<ResType> EndlessResources(const SceneObject& level, std::set<ResType> endless = {}) {
  for (const Ref<LootableView> loot : level.FindAllInChildren<LootableView>()) {
    if (Respawns(loot->object()) && loot->Count > 0) endless.insert(loot->resType);
  }
  // Reads `endless` by reference, so a product found earlier in a pass already counts for the
  // buildings after it.
  const auto isEndless = [&](Cost cost) { return endless.contains(cost.Type); };
  // Repeats until a pass adds nothing, because one product may be what another building needs.
  // `exchange` stores the new size and returns the old one: with 3 deposits it compares 0 with 3
  // and runs; if that adds one, 3 with 4 and runs again; then 4 with 4 and stops. With no deposits
  // it does not run at all, as every recipe needs an input.
  for (size_t before = 0; std::exchange(before, endless.size()) != endless.size();) {
    for (const Ref<BuildingView> building : level.FindAllInChildren<BuildingView>()) {
      // Takes a converter or an exchanger alike, as both have In and Out. It is null for a
      // building that lacks the view.
      const auto addProduct = [&](const auto* recipe) {
        // The product counts only if the input and the building's whole price are endless too; a
        // recipe is worth nothing if the building cannot be raised.
        if (recipe && isEndless(recipe->In) && std::ranges::all_of(building->Costs, isEndless)) {
          endless.insert(recipe->Out.Type);
        }
      };
      addProduct(building->object().Find<ConverterView>());
      addProduct(building->object().Find<ExchangerView>());
    }
  }
  return endless;
}

}  // namespace

// Range leaves out its end, so the parameter runs from 0 to kLevelCount - 1. The tests that take
// `1 - GetParam()` for the other level rely on there being two.
INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelTest, testing::Range(0, PlayerData::kLevelCount));

TEST_P(ShippedLevelTest, HoldsOnlyItsOwnEntitiesInAnOrderThatLoads) {
  for (const Ref<GameSystem> system : AllIn<GameSystem>(level)) Require(false, *system, "it lies in a level");
  for (const Ref<UpsView> player : AllIn<UpsView>(level)) Require(false, *player, "it lies in a level");
  for (const Ref<GameSystem> system : AllIn<GameSystem>(*written)) {
    // Only some systems have this field, so its presence is checked before it is fetched.
    if (!ReflectionExtensions::MemberList(*system).FieldTypeOf("csLevel")) continue;
    const auto copy = FetchField<Ref<SceneObject>>(*system, "csLevel");
    Require(!IsUnder(copy.Get(), level), *copy, "it lies in a level");
  }
  const SceneObject& start = *level.Get<SceneLevelView>().PlayerSP;
  Require(start.position() == Written<PlayerView>().object().position(), start,
          "the player respawns elsewhere");

  // `loaded` holds the views found in an ordinary search and the loop goes through all of them,
  // hidden ones too. The size of `earlier` is the index of the next loaded view. With A, hidden B
  // and C, `loaded` is A, C: A matches at 0, B is compared with C and reported, and C then matches
  // at 1.
  const auto loaded = level.FindAllInChildren<BaseView>();
  std::set<const BaseView*> earlier;
  for (const Ref<BaseView> view : AllIn<BaseView>(level)) {
    if (earlier.size() == loaded.size() || loaded[earlier.size()] != view) {
      Require(false, *view, "an entity must be active at load");
      // Nothing is added to `earlier`, so the index stays put and one hidden entity does not make
      // those after it fail.
      continue;
    }
    if (const auto* pillar = view->object().Find<PillarView>()) {
      for (const Ref<BaseView> stone : pillar->Stones) {
        Require(earlier.contains(stone.Get()), *stone, "a stone must come before its pillar");
        Require(StaysGone(stone->object()), *stone, "only its pillar may make it respawn");
      }
    }
    if (const auto* bunk = view->object().Find<AdditionalHelperBuildingView>()) {
      Require(earlier.contains(bunk->BaseView.Get()) && bunk->BaseView->object().Find<HelperHouseView>(),
              *view, "its helper house must come before it");
    }
    // Comes after the checks, so that `earlier` holds just the views before this one; it also
    // moves the index on.
    earlier.insert(view.Get());
  }
}

TEST_P(ShippedLevelTest, PositionsServeAsKeysInTheSavedGame) {
  ByPosition<const SceneObject*> keys;
  for (const Ref<BaseView> view : AllIn<BaseView>(level)) {
    const SceneObject& object = view->object();
    // When the position is taken, `emplace` adds nothing and returns the entry already there,
    // whose path goes into the message.
    const auto [other, isNew] = keys.emplace(object.position(), &object);
    if (!isNew) Require(false, object, "it has the position of " + other->second->Path());
    // Both sides are true or false, and they must differ: an enemy with a body gives false and
    // true, a rock without one gives true and false. An enemy without a body or a rock with one
    // gives equal sides and fails.
    Require(!object.Find<RigidBody>() != IsA(InteractibleType::ENEMY, object), object,
            "enemies need a RigidBody, and nothing else may have one");
  }

  for (const auto& waiting : AllIn<RespawnClearPlaceConditionView>(level)) {
    Require(Respawns(waiting->object()) && waiting->object().Find<HpView>(), *waiting,
            "it would never appear");
    for (const Ref<SceneObject> place : waiting->PlacesToClear) {
      // The lookup goes by position, so a marker that is slightly off finds nothing and fails.
      const auto cleared = keys.find(place->position());
      Require(!place->FindInParents<BaseView>() && cleared != keys.end() && StaysGone(*cleared->second),
              *place,
              "a place to clear is a marker of its own, exactly where something can be destroyed for good");
    }
  }

  // So far the level was checked as written. Now it runs for a while, and whatever has no body
  // must still stand at a position that was collected above.
  Play(GetParam());
  Run(1.3f);
  for (const Ref<BaseView> view : AllIn<BaseView>(game().SceneLevelView->object())) {
    if (!view->object().Find<RigidBody>()) {
      Require(keys.contains(view->object().position()), *view, "it has moved; animate a child");
    }
  }
}

TEST_P(ShippedLevelTest, EntitiesHaveTheViewsThatTheirSystemsRead) {
  const auto insect = BuildObjects(*config().InsectTemplate.document);
  auto views = AllIn<BaseView>(level);
  // The player and the insect are not written in the level, but the same systems read them, so
  // they are held to the same rules.
  views.insert(views.end(), {Written<PlayerView>(), insect->Get<BaseView>()});
  for (const Ref<BaseView> view : views) {
    const SceneObject& object = view->object();
    const auto colliders = AllIn<Collider>(object);
    const auto tagged = [&](std::string_view tag) {
      return std::ranges::count(colliders, tag,
                                [](Ref<Collider> collider) { return collider->object().tag; });
    };
    const auto* hp = object.Find<HpView>();
    const auto* loot = object.Find<LootableView>();
    const auto* lost = object.Find<FoundCharView>();

    // The comparison relies on the order of ResType, in which the artefacts start at HAMMER. A
    // plain resource added after HAMMER would be taken for an artefact here.
    if (tagged("pickable") || lost || (loot && loot->resType >= ResType::HAMMER)) {
      Require(StaysGone(object), object, "it would return at each load");
      Require(!hp, object, "it must have no health");
    } else if (hp || tagged("attackable") || object.Find<InteractableView>()) {
      // Only the player may be written with a health of 0.
      Require(hp && (hp->Value > 0 || object.Find<PlayerView>()), object, "a target needs health");
      Require(object.Find<AnimationView>(), object, "a target needs an AnimationView");
      // The count must be exactly 1: with none the target cannot be hit, and with two it has two
      // colliders that count as the target. Cracked walls bear a tag of their own.
      Require(tagged(IsA(InteractibleType::CRACKED_WALL, object) ? "wall" : "attackable") == 1, object,
              "a target needs exactly one tagged collider");
    }
    if (IsA(InteractibleType::ENEMY, object)) {
      Require(object.Find<AttackSpeedView>(), object, "its attacks would stand still");
    }
    if (lost) {
      const BuildingView* home = BuildingOf(lost->Value);
      Require(home && home->object().Find<FoundCharBuildingView>(), object, "no building waits for it");
    }
    if (loot && loot->resType == ResType::STONE && Respawns(object)) {
      constexpr float kLongestShake = 4;
      Require(object.Get<RespawnableView>().RespawnTime <= kLongestShake, object,
              "the camera shakes for all of its respawn time");
      // Levels count from 1, so a stone that requires level 3 needs at least 3 templates.
      Require(object.Get<LevelRequiredView>().LevelRequired <= std::ssize(config().StoneTemplates), object,
              "there is no model to fall in its place");
    }
  }
  Require(Respawns(Written<PlayerView>().object()), Written<PlayerView>(), "it must respawn");
}

TEST_P(ShippedLevelTest, AWidgetThatHidesItsParentHasAHolder) {
  const auto check = [](const Behaviour& widget) {
    const SceneObject& holder = ParentOf(widget);
    // Hiding the holder hides all that is under it, so it may contain no entity, collider or mesh.
    Require(
        !holder.Find<BaseView>() && AllIn<Collider>(holder).empty() && AllIn<MeshRenderer>(holder).empty(),
        widget, "it hides its parent, so it needs a holder of its own");
  };
  // The cast gives both pointers one type, which a braced list in a loop needs.
  for (const SceneObject* root : {&level, static_cast<const SceneObject*>(&Written<PlayerView>().object())}) {
    for (const Ref<HpBarUIView> bar : AllIn<HpBarUIView>(*root)) check(*bar);
    for (const Ref<CounterUIView> counter : AllIn<CounterUIView>(*root)) check(*counter);
    for (const Ref<LevelRequiredView> label : AllIn<LevelRequiredView>(*root)) {
      if (label->Text) check(*label->Text);
    }
  }
}

TEST_P(ShippedLevelTest, EachBuildingHasAZoneOfItsOwnForAsLongAsItNeedsOne) {
  const auto buildings = AllIn<BuildingView>(level);
  for (const Ref<BuildingView> building : buildings) {
    const SceneObject& object = building->object();
    const ZoneView& zone = *building->ZoneView;
    for (const Ref<BuildingView> other : buildings) {
      // Stopping at the building itself compares each pair once: four buildings make 0 + 1 + 2 + 3
      // = 6 checks.
      if (other == building) break;
      Require(!Touch(VolumeOf(zone), VolumeOf(*other->ZoneView)), zone,
              "it overlaps that of " + other->object().Path());
    }
    if (object.Find<UpgraderView>() || object.Find<ConverterView>() || object.Find<StorageView>() ||
        object.Find<ExchangerView>()) {
      // The types must be equal. A Find for BuildingView would not tell a derived view from the
      // plain one.
      Require(typeid(*building.Get()) == typeid(BuildingView), object,
              "its view hides the zone once it is built");
    }
    if (object.Find<UpgraderView>()) {
      Require(config().ArtefactReqs.contains(building->BuildingType), object,
              "it has no list in ArtefactReqs");
    }
    if (building->BuildingType == BuildingType::MAGIC_WALL) {
      Require(object.Find<FallingBuildingView>(), object, "a magic wall needs a FallingBuildingView");
    }
    // Holds when just one of the two is present: a price or a required level. Having both fails,
    // and so does having neither.
    Require(building->Costs.empty() != !object.Find<LevelRequiredView>(), object,
            "a building is either paid for or raised by the staff");
  }
  const auto smithZone = FetchField<Ref<SceneObject>>(Written<NewMissionsSystem>(), "smithZone");
  Require(smithZone->IsActive(), *smithZone, "it must start shown");
}

TEST_P(ShippedLevelTest, HelpersCanDoTheirRounds) {
  const auto helper = BuildObjects(*config().HelperTemplate.document);
  for (const Ref<HelperHouseView> house : AllIn<HelperHouseView>(level)) {
    const Volume zone = VolumeOf(*house->object().Get<BuildingView>().ZoneView);
    const auto isNearZone = [&](const SceneObject& place, float reach) {
      return Touch(zone, Volume::Sphere(place.position(), reach));
    };
    const ResType stored = house->object().Get<StorageView>().ResType;
    Require(stored != ResType::STONE, *house, "helpers cannot mine stone");
    // Require reports the failure and also returns the condition. The loop moves on here because
    // the lookup of the STORAGE stop below needs a full set.
    if (!Require(house->Positions.size() == EnumValues<HelperDestType>().size(), *house, "it lacks a stop")) {
      continue;
    }
    const SceneObject& stop = *house->Positions.at(HelperDestType::STORAGE);
    Require(isNearZone(stop, 0.01f), stop, "it must lie inside the zone");
    for (const Ref<BaseView> view : house->TargetOres) {
      const SceneObject& ore = view->object();
      // The distance is measured to the zone's box and not to its centre, so a wide zone needs its
      // ores farther out.
      Require(!isNearZone(ore, 1), ore, "a helper that mines it may stand in the zone");
      Require(Respawns(ore) && ore.Get<LootableView>().resType == stored, ore,
              "it must keep its house supplied");
    }
  }
  Require(content.LayersTouching(helper->layer).bits == 0, *helper,
          "it walks in straight lines, so nothing may stop it");
}

TEST_P(ShippedLevelTest, WhateverHasAPriceCanAlwaysBePaid) {
  const std::set<ResType> here = EndlessResources(level);
  const auto check = [](const std::set<ResType>& endless, Cost cost, const Behaviour& where) {
    Require(endless.contains(cost.Type), where, fmt::format("{} can run out", EnumName(cost.Type)));
  };
  for (const Ref<BuildingView> building : AllIn<BuildingView>(level)) {
    for (const Cost cost : building->Costs) check(here, cost, *building);
  }
  for (const Ref<MissionUp> mission : AllIn<MissionUp>(level)) {
    // Prices are stored from level 1 at index 0, so a mission for level 3 reads entry 2.
    check(here, config().PlayerUpsCosts.at(mission->UpType).at(mission->Level - 1), *mission);
  }
  for (const Ref<MissionMine> mission : AllIn<MissionMine>(level)) {
    const auto goods = config().ResBuyCosts.find(mission->ResType);
    // Something that is bought is judged by its price, as that is what the player must gather.
    // Anything else must itself be endless.
    check(here, goods != config().ResBuyCosts.end() ? goods->second : Cost{.Type = mission->ResType},
          *mission);
  }
  for (const Ref<MissionDestroyEnemies> mission : AllIn<MissionDestroyEnemies>(level)) {
    // The enemy must drop what the mission counts and must also return; one that dies for good
    // does not help.
    const auto counts = [&](Ref<LootableView> loot) {
      return loot->resType == mission->DropType && IsA(InteractibleType::ENEMY, loot->object()) &&
             Respawns(loot->object());
    };
    Require(std::ranges::any_of(AllIn<LootableView>(level), counts), *mission, "its enemies can run out");
  }

  // An upgrade that no mission asks for may take a trip to the other level.
  const std::set<ResType> anywhere = EndlessResources(*WrittenLevels().at(1 - GetParam()), here);
  for (const auto& [type, costs] : config().PlayerUpsCosts) {
    // Entry 0 belongs to level 1, which is not bought, so the prices start at entry 1.
    for (size_t i = 1; i < costs.size(); ++i) {
      check(anywhere, costs[i], *Written<ShopUIScreen>().UpItems.at(type));
    }
  }
}

TEST_P(ShippedLevelTest, PortalsLeadToTheOtherLevel) {
  constexpr float kNearTheStart = 10;
  bool hasWayBack = false;
  for (const Ref<PortalView> portal : AllIn<PortalView>(level)) {
    Require(portal->ToSceneNumber == 1 - GetParam(), *portal, "it must lead to the other level");
    const Vec3 start = level.Get<SceneLevelView>().PlayerSP->position();
    // One portal near the start is enough; others may stand anywhere.
    hasWayBack |= portal->object().FindInChildren<Collider>() &&
                  IsWithin(kNearTheStart, portal->object().position(), start);
  }
  // Someone who arrives with an undelivered artefact can pick nothing up until it is delivered.
  if (GetParam() > 0) Require(hasWayBack, level, "it needs an open portal near its start");
}
