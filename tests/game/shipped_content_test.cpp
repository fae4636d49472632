// The rules for what both levels share: files, tables, systems, screens and templates.

#include <set>

#include "engine/ui/ui.h"
#include "game/samples/items_demo.h"
#include "game/services/fortune_window.h"
#include "game/services/local_ad_service.h"
#include "game/shipped_test.h"
#include "game/world/level_change.h"
#include "game/world/trigger_views.h"
#include "support/folders.h"

namespace {

using ShippedContentTest = ShippedTest;
using testing::Contains;

/// Takes out of `files` those that `value` names, and those that they name in turn.
void StrikeOff(const Reader& value, std::set<std::string>& files) {
  // A text may be a path or any other word. Erasing a name that is not in the set does nothing, so
  // there is no need to tell them apart.
  if (value.IsText()) {
    files.erase(value.Text() + ".svg");
    // A file is opened only when it was still in the set, hence once at most. Without that, two
    // files that name each other would recurse without end.
    if (files.erase(value.Text() + ".json")) StrikeOff(Reader(value.content().Open(value.Text())), files);
  }
  for (size_t i = 0; value.IsList() && i < value.Count(); ++i) StrikeOff(value[i], files);
  for (size_t i = 0; value.IsObject() && i < value.MemberCount(); ++i) StrikeOff(value.Value(i), files);
}

// Collects the files on disk, then strikes off what can be reached from a few roots. Whatever is
// left is a file that nothing names.
TEST_F(ShippedContentTest, EveryFileLoadsAndIsUsed) {
  std::set<std::string> unused;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ShippedContentFolder())) {
    // Paths are kept relative to the content folder, since that is how files name one another;
    // StrikeOff only has to add the extension.
    if (file.is_regular_file()) unused.insert(file.path().lexically_relative(ShippedContentFolder()));
  }
  unused.erase("README.md");

  // Loading a file loads all that it names, so it is enough to load those that no other file names.
  std::vector<std::string> roots{"settings"};
  // Each path is loaded at once and also kept as a root. The reference from `emplace_back` is used
  // only until `loadOne` returns, before the next addition can move the strings.
  const auto load = [&](const std::vector<std::string>& paths, auto loadOne) {
    for (const std::string& path : paths) loadOne(roots.emplace_back(path));
  };
  for (const char* folder : {"samples", "ui/wheel"}) {
    load(content.List(folder), [&](const std::string& path) { content.LoadTemplate(path); });
  }
  load(content.List("Fonts/Roboto"), [&](const std::string& path) { content.Load<Font>(path); });
  load(content.List(Snippets::Items::Demo::ItemsDemo::resourcesPath),
       [&](const std::string& path) { content.Load<ItemConfig>(path); });
  for (const std::string& root : roots) {
    // StrikeOff erases the names that it finds inside a value, not the file that the value came
    // from, so a root has to be erased here.
    unused.erase(root + ".json");
    StrikeOff(Reader(content.Open(root)), unused);
  }
  EXPECT_THAT(unused, IsEmpty());
}

TEST_F(ShippedContentTest, TheLevelsUseEveryKindOfThing) {
  // Holds class names and enum names together, as `wanted` does below.
  std::set<std::string> used;
  const auto use = [&](auto value) { used.emplace(EnumName(value)); };
  for (const Ref<SceneObject> level : WrittenLevels()) {
    // The class is that of the object itself, not of the Ref. A FallingBuildingView therefore
    // counts under its own name and does not stand in for a plain BuildingView.
    for (const Ref<Behaviour> view : AllIn<Behaviour>(*level)) used.insert(ClassName(typeid(*view.Get())));
    for (const Ref<BuildingView> building : AllIn<BuildingView>(*level)) use(building->BuildingType);
    for (const Ref<LootableView> loot : AllIn<LootableView>(*level)) use(loot->resType);
    for (const Ref<ConverterView> converter : AllIn<ConverterView>(*level)) use(converter->Out.Type);
    // Goods are neither found nor made.
    for (const Ref<MissionMine> mission : AllIn<MissionMine>(*level)) {
      // A resource that is mined does not count through its mission, only through a deposit or a
      // converter. Something with an entry in ResBuyCosts counts when a mission asks for it.
      if (config().ResBuyCosts.contains(mission->ResType)) use(mission->ResType);
    }
  }

  // Each upgrade belongs to a shop, so the BuildingTypes stand for the UpTypes.
  std::vector<std::string_view> wanted{"MissionMine",           "MissionUp",
                                       "MissionGetTo",          "MissionDestroySpecificEntities",
                                       "MissionDestroyEnemies", "MissionBuild",
                                       "MissionArtefactPick",   "MissionArtefactDeliver",
                                       "MissionConvert",        "MissionFindChar",
                                       "MissionPlaceBomb",      "BuildingView",
                                       "AnimatorBuildingView",  "FallingBuildingView",
                                       "FoundCharBuildingView", "RespawnClearPlaceConditionView"};
  for (const ResType type : EnumValues<ResType>()) wanted.push_back(EnumName(type));
  for (const BuildingType type : EnumValues<BuildingType>()) wanted.push_back(EnumName(type));
  // Only the missing names stay in the list, so a failure prints just those.
  std::erase_if(wanted, [&](std::string_view name) { return used.contains(std::string(name)); });
  EXPECT_THAT(wanted, IsEmpty()) << "neither level has these";
}

TEST_F(ShippedContentTest, EveryUpgradeIsOnSaleWithAStatForEachLevel) {
  for (const UpType type : EnumValues<UpType>()) {
    SCOPED_TRACE(fmt::format("config/game: {}", EnumName(type)));
    const size_t levels = config().PlayerUpsCosts.at(type).size();
    // Entry 0 is passed over wherever this suite checks prices, so a list of one entry would leave
    // nothing to buy.
    EXPECT_GT(levels, 1);
    // Spare stats are allowed, but a price without a stat would sell a level that has no value to
    // look up.
    EXPECT_GE(config().PlayerUps.at(type).size(), levels);
    EXPECT_TRUE(config().PlayerUpsArtefactsCosts.contains(type));
    EXPECT_TRUE(config().ActiveUpIcons.contains(type));
    EXPECT_TRUE(Written<ShopUIScreen>().UpItems.contains(type));
  }
  // The models are counted against the stats, not the prices, so a stat added to MINE or STAFF
  // needs a model as well.
  EXPECT_GE(Written<PlayerView>().Picks.size(), config().PlayerUps.at(UpType::MINE).size());
  EXPECT_GE(Written<PlayerView>().Staffs.size(), config().PlayerUps.at(UpType::STAFF).size());
  EXPECT_THAT(config().PlayerUps.at(UpType::ARMOR),
              testing::Each(testing::AllOf(testing::Ge(0), testing::Le(100))));

  // One upgrade is enough, but all its entries after the first must cost gold. A list with a
  // single entry would pass here, because `all_of` holds for an empty range; the size check above
  // reports that case.
  const auto isGold = [](Cost cost) { return cost.Type == ResType::GOLD; };
  EXPECT_TRUE(std::ranges::any_of(config().PlayerUpsCosts, [&](const auto& upgrade) {
    return std::all_of(upgrade.second.begin() + 1, upgrade.second.end(), isGold);
  })) << "config/game: the wheel and the boosts need an upgrade that costs gold at every level";
}

TEST_F(ShippedContentTest, TheTablesKnowEveryResourceAndArtefact) {
  for (const ResType type : EnumValues<ResType>()) {
    EXPECT_TRUE(config().ResLoot.contains(type) && config().ActiveResIcons.contains(type))
        << "config/game: " << EnumName(type) << " needs a model and an icon";
  }
  // ArtefactReqs goes from shop to artefacts and ArtefactToBuilding goes back, so they must agree:
  // if SMITH lists HAMMER, the other table must hold the pair of HAMMER and SMITH. That table has
  // one building for an artefact, so two shops cannot both ask for the same one.
  for (const auto& [shop, artefacts] : config().ArtefactReqs) {
    for (const ResType type : artefacts) {
      SCOPED_TRACE(fmt::format("config/game: ArtefactReqs has {}", EnumName(type)));
      EXPECT_THAT(type, testing::Not(testing::AnyOf(ResType::MAX_PICK, ResType::STAFF, ResType::KEY)))
          << "it would fill the backpack at load";
      EXPECT_THAT(config().ArtefactToBuilding, Contains(std::pair(type, shop)));
    }
  }
}

TEST_F(ShippedContentTest, TheSystemsRunInAnOrderThatLetsEachSeeWhatItNeeds) {
  Play();
  std::map<GameStateID, std::vector<std::string>> systems;
  for (const Ref<GameStateComponent> state : FindAllInScene<GameStateComponent>()) {
    // The systems of a state and its substates go into one list, in the order in which they are
    // visited. The checks below are about places in that list.
    for (const GameState* part : state->GetState()->StatesIncludingSubstates()) {
      for (const Ref<GameSystem> system : part->Systems) {
        systems[state->ID()].push_back(ClassName(typeid(*system.Get())));
      }
    }
  }
  // Because the two lists are equal, the chains checked for Game hold for the wheel as well.
  EXPECT_EQ(systems[GameStateID::WheelOfFortune], systems[GameStateID::Game]);
  EXPECT_EQ(systems[GameStateID::StartCutscene].at(0), "PreCutsceneLoadingSystem");
  EXPECT_THAT(systems[GameStateID::Loading],
              ElementsAre("EcsLoadingSystem", "PlayerLoadingSystem", "LevelLoadingSystem",
                          "DestroyDisabledLevelsSystem", "LastLoadingSystem"));
  const std::vector<std::string>& order = systems[GameStateID::Game];
  EXPECT_EQ(order.back(), "DestroyEventSystem");

  // In each chain, every system of a group runs before every system of the next. "System" is left off.
  const std::vector<std::vector<std::vector<std::string>>> chains{
      {{"TargetMove", "Reach"}, {"MoveApply"}},
      {{"ZoneAction"}, {"UpgradesUI"}},
      {{"Trigger"}, {"BuyBuildingReaction"}},
      {{"ResGiveTick"}, {"BuyBuilding", "PutToConverter", "PutTakeStorage", "Exchanger"}},
      {{"BuyBuilding", "SpellCastBuilding"}, {"BuyBuildingReaction", "UpdateArrowUI"}},
      {{"CheckLevelMatch", "SpellCastBuilding"}, {"LevelMismatchAnimation", "BlacksmithCutscene"}},
      // Damage.
      {{"CreateDamage", "BombTick"},
       {"CheckLevelMatch", "DeleteDamageToInvincible", "DeleteHelperStoneDamage", "ArmorDamageReduction"},
       {"DamageApply"},
       {"CheckDead", "HpRegenDelay", "TryLoot", "UpdateUI"}},
      {{"CheckLevelMatch"}, {"RedirectDamageApplier"}, {"TryLoot"}, {"Loot"}, {"DestroyDead"}},
      {{"CreateDamage", "BombTick"}, {"Knockback", "Animation", "Vibration"}, {"DestroyDead"}},
      {{"CheckDead"}, {"HpRegen"}},
      // Death.
      {{"CheckDead", "BombTick", "PickArtefact"},
       {"ActiveObjectOnDeath", "CollapseAnimation", "StopColliderTriggers", "NewMissions"},
       {"StartRespawn"},
       {"DestroyDead"}},
      {{"CheckDead", "BombTick"}, {"InsectSpawn", "VFXOnDeathSpawn"}, {"DestroyDead"}},
      {{"InsectSpawn", "StopColliderTriggers"},
       {"SaveDestroyedNonRespawnables"},
       {"CheckRespawnablesCondition", "DestroyDead"}},
      // Reporting and saving.
      {{"StartRespawn", "BuyBuilding", "SpellCastBuilding", "UpgradesUI", "NewMissions",
        "BlacksmithCutscene"},
       {"AnalyticsLog"},
       {"UpdateUI", "DestroyDead"}},
      {{"SaveDestroyedNonRespawnables", "PutToConverter", "PutTakeStorage", "Exchanger", "ConverterTick"},
       {"UpdateUI"}}};
  // A name that is not in the list fails the Contains check and then gets the place after the last
  // one, so the comparison can still go on.
  const auto placeOf = [&](const std::string& name) {
    EXPECT_THAT(order, Contains(name + "System"));
    return std::ranges::find(order, name + "System") - order.begin();
  };
  for (const auto& chain : chains) {
    // Comparing neighbouring groups is enough, since the order carries over from one to the next.
    // The first damage chain has groups of 2, 4, 1 and 4, which makes 8 + 4 + 4 = 16 comparisons.
    // Systems within one group are not compared, so their order is free.
    for (size_t i = 1; i < chain.size(); ++i) {
      for (const std::string& first : chain[i - 1]) {
        for (const std::string& second : chain[i]) {
          EXPECT_LT(placeOf(first), placeOf(second))
              << "States/Game/" << first << "System must precede " << second;
        }
      }
    }
  }
}

TEST_F(ShippedContentTest, NoScreenIsLostOrLeftOpenByLoading) {
  Play();
  // Closed screens matter as much as open ones, so hidden objects are included.
  for (const Ref<UIScreen> screen : FindAllInScene<UIScreen>(Hidden::Include)) {
    Require(screen->object().IsShown(), *screen, "a screen's root must stay active");
    // The field is looked up by its name at run time. Renaming it in the class will not show up
    // here as a compile error.
    for (const GameStateID state : FetchField<std::vector<GameStateID>>(*screen, "statesToOpenWith")) {
      Require(state != GameStateID::Loading && state != GameStateID::StartCutscene, *screen,
              "it would stay open during play");
    }
  }
}

TEST_F(ShippedContentTest, WindowsBlockTheControlsBeneathThem) {
  Play();
  // Two real buttons and one bare spot near the left edge. The spot scales with the screen: at
  // 1000 by 2000 pixels it is (10, 600).
  const std::vector<Vec2> controls{
      GetInScene<WheelOfFortuneUIScreen>().WheelOfFortuneButton().object().position(),
      GetInScene<MissionsUIScreen>().Button->object().position(),
      Vec2(device.screenSize) * Vec2(0.01f, 0.3f)};
  for (SceneObject* window :
       {&GetInScene<ShopUIScreen>().object().Child(0), &GetInScene<LoadingUIScreen>().object().Child(0),
        &ParentOf(GetInScene<FortuneWindowComponent>()).Child(0),
        FetchField<Ref<SceneObject>>(GetInScene<LocalAdService>(), "placeholder").Get()}) {
    // One window is shown at a time and hidden again below; otherwise a window left open could
    // catch the press meant for the next one.
    window->SetActive(true);
    for (const Vec2 pixel : controls) {
      // The hit may be any part of the window, not just its root.
      Require(IsUnder(app->ui().HitAt(pixel), *window), *window, "it lets a press through");
    }
    window->SetActive(false);
  }
}

TEST_F(ShippedContentTest, AnArtefactPlankCoversItsButton) {
  Play();
  auto& shop = GetInScene<ShopUIScreen>();
  shop.Open();
  for (const auto& [type, row] : shop.UpItems) {
    shop.SetUpTypes({type}, {}, BuildingType::SMITH);
    // Any artefact would do, as the row only has to ask for one for its plank to matter.
    row->SetArtReq(ResType::HAMMER);
    Run(0.5f);
    const SceneObject& button = row->Button->object();
    // Two opposite corners stand for the whole button, because a rectangular plank that covers
    // both covers all between them. They lie 1% inside the edge, so that rounding cannot put the
    // pixel outside the button.
    for (const Vec2 corner : {Vec2(0.01f), Vec2(0.99f)}) {
      // The corner is a point in the button's own space. The 1 in the last place lets the matrix
      // add the button's position.
      const Vec2 pixel = button.matrix() * Vec4(button.Get<Rect>().area().At(corner), 0, 1);
      Require(app->ui().HitAt(pixel) == FetchField<Ref<SceneObject>>(*row, "artPlank").Get(), button,
              "its plank must cover it");
    }
  }
}

TEST_F(ShippedContentTest, EffectsRemoveThemselvesAndTheUpgradeEffectHides) {
  Play();
  // The effects are held by Ref, which turns false once its object is destroyed. The check after
  // the wait depends on that.
  std::vector<Ref<SceneObject>> effects;
  for (const Template effect : {config().CollapseVFX, config().ResTakeVFX, config().HelperSpawnVFX,
                                config().BombExplosionVFX, config().FireballHitVFX, config().FoundCharVFX}) {
    effects.emplace_back(Instantiate(effect));
  }
  game().PlayerView->PlayUpgradeEffect();
  // All effects start together, so one wait serves them all and is also the longest that any of
  // them may last.
  Run(5);
  for (const Ref<SceneObject> effect : effects) {
    // The message is put together only on failure, so Path is not called on an object that is
    // gone.
    EXPECT_FALSE(effect) << effect->Path() << ": it must remove itself";
  }
  const Ref<SceneObject> upgrade = game().PlayerView->UpVFX;
  // This effect is played again at later upgrades, so it must still exist and merely be inactive.
  Require(upgrade && !upgrade->IsActive(), *game().PlayerView, "its upgrade effect must hide itself");
}

TEST_F(ShippedContentTest, SpawnedThingsHaveBodiesAndWeaponsSpareTheHelpers) {
  const auto touches = [&](const SceneObject& object) { return content.LayersTouching(object.layer); };
  // The templates are built outside the running game, just to read their layers and views.
  const auto helper = BuildObjects(*config().HelperTemplate.document);
  const auto insect = BuildObjects(*config().InsectTemplate.document);
  const auto fireball = BuildObjects(*config().PlayerBulletTemplate.document);
  const auto bolt = BuildObjects(*config().EnemyBulletTemplate.document);
  for (const SceneObject* mover : {helper.get(), insect.get(), fireball.get(), bolt.get()}) {
    Require(mover->Find<RigidBody>(), *mover, "it needs a RigidBody");
  }
  Require(helper->Find<StorageView>() && helper->Find<InventoryView>(), *helper,
          "it needs room for its load");

  const SceneObject& staffRange = Written<PlayerView>().object().Get<RangedDamagerView>().Value->object();
  // The mask must equal that single bit, not merely contain it. If the insect were on layer 8, the
  // mask would have to be 256, and one more layer would fail.
  Require(touches(staffRange).bits == 1u << insect->layer, staffRange, "the staff must see only enemies");

  // Bullets come from templates. Melee weapons are found by their tag, in the written scene and in
  // the insect, so a new one is covered as soon as it bears the tag.
  std::vector<const SceneObject*> weapons{fireball.get(), bolt.get()};
  for (const SceneObject* root : {written.get(), insect.get()}) {
    for (const Ref<Collider> collider : AllIn<Collider>(*root)) {
      if (collider->object().tag == "attackTrigger") weapons.push_back(&collider->object());
    }
  }
  for (const SceneObject* weapon : weapons) {
    Require(!touches(*weapon).Has(helper->layer), *weapon, "it hits helpers");
  }
  // Bombs have a mask of their own in the config, so the layer check above does not reach them.
  EXPECT_FALSE(config().BombLayerMask.Has(helper->layer)) << "config/game: bombs hit helpers";
}

}  // namespace
