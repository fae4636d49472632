/*
 * Checks what the player sees: counters, health bars, the mission panel, shop rows, camera moves
 * and the short animations of buildings and items. The HudTest cases play a real level, change its
 * data and raise the events to which the screens react. The ViewsTest cases call the views
 * directly. Most tests stop shortly before and shortly after the moment at which something should
 * change, so they depend on the durations set in the views and templates.
 */
#include "game/presentation/animation_view.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/presentation/fading_views.h"
#include "game/presentation/feedback_views.h"
#include "game/presentation/hud_screens.h"
#include "game/presentation/shop_screen.h"
#include "game/world/building_views.h"
#include "support/game_test.h"

namespace {

class HudTest : public GameTest {
 protected:
  /// The resource bar's counters, as "Name count".
  std::vector<std::string> Bar() {
    std::vector<std::string> shown;
    for (const Ref<CounterUIView> counter : At("Hud/Resources").FindAllInChildren<CounterUIView>()) {
      shown.push_back(counter->object().name + " " + counter->object().At("Count").Get<Text>().text);
    }
    return shown;
  }

  // The count has to change before the events are raised, since they make the bar read it.
  void Gain(ResType type, int count) {
    player().PlayerInventory[type] += count;
    pool().PlayerGetResEvent.Raise({type});
    pool().PlayerDataChangedEvent.Raise();
    RunFrames();
  }
};

TEST_F(HudTest, SavesOnceInAnUpdateThatChangedTheDataAndShowsTheChange) {
  StartLevel();
  int saves = 0;
  const Subscription counting = Bootstrap::Instance()->SaveEvent.Add([&] { ++saves; });
  EXPECT_FALSE(At("BombButton").IsShown() || At("ToolLevels/Staff").IsShown());
  player().PlayerInventory[ResType::BOMB] = 2;
  player().Ups[UpType::MINE] = 4;
  player().IsRangeAttackEnabled = true;
  RunFrames(3);
  EXPECT_EQ(saves, 0);

  // The new values are already in the record, but it takes the event to save and show them. Ten
  // events before the next update still make one save.
  for (int i = 0; i < 10; ++i) pool().PlayerDataChangedEvent.Raise();
  RunFrames(3);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Stored().PlayerInventory[ResType::BOMB], 2);
  EXPECT_TRUE(At("BombButton").IsShown() && At("ToolLevels/Staff").IsShown());
  EXPECT_EQ(At<Text>("BombButton/Count").text, "2");
  // The record counts levels from 0 and the label from 1, so 4 reads as LVL 5.
  EXPECT_EQ(At<Text>("ToolLevels/Pickaxe/Level").text, "LVL 5");
  // The handler refers to the local `saves`, and the app outlives this function.
  Bootstrap::Instance()->SaveEvent.Remove(counting);
}

TEST_F(HudTest, TheBarHoldsTheLastThreeResourcesFirstInFirstOut) {
  save.PlayerInventory[ResType::STONE] = 9;
  save.PlayerInventory[ResType::PLANK] = 4;
  StartLevel("", R"("Resources": {"ResourcesUIScreen": {"maxQueueLen": 3}})");
  EXPECT_THAT(Bar(), ElementsAre("Plank 4"));

  // The queue grows to Plank, Stone, Gold. KEY does not enter it, and IRON_ORE pushes out Plank.
  // The second STONE brings the count to 9 + 1 + 1 = 11 but keeps its place as the oldest, so WOOD
  // then pushes out Stone, and Gold leaves at 0. Bar() lists the counters in their order on the
  // bar, not in that of the queue.
  for (const ResType type :
       {ResType::STONE, ResType::GOLD, ResType::KEY, ResType::IRON_ORE, ResType::STONE}) {
    Gain(type, 1);
  }
  EXPECT_THAT(Bar(), ElementsAre("Stone 11", "IronOre 1", "Gold 1"));
  Gain(ResType::WOOD, 2);
  Gain(ResType::GOLD, -1);
  EXPECT_THAT(Bar(), ElementsAre("IronOre 1", "Wood 2"));
}

TEST_F(HudTest, AWoundShowsABarAndEachHitANumberThatGoesAgain) {
  StartLevel(R"({"template": "templates/creatures/orc", "position": [0, 0, 20], "HpView": {"Value": 40}})");
  // Hidden ones are included, so a spent number has to be removed and not just switched off.
  const auto numbers = [] { return FindAllInScene<FadingNumberUIView>(Hidden::Include); };
  EXPECT_FALSE(At("Orc/HealthBar").IsShown());

  // The bar follows the component, 10 / 40 = 0.25, while the number shows the amount in the event,
  // which is 0.
  pool().Hp.Edit(EntityAt("Orc")).CurHp = 10;
  pool().DamageEvent.Raise({EntityAt("Orc"), 0, kPlayer});
  RunFrames();
  EXPECT_TRUE(At("Orc/HealthBar").IsShown());
  EXPECT_EQ(At("Orc/HealthBar/Fill").localScale().x, 0.25f);
  ASSERT_EQ(numbers().size(), 1);
  EXPECT_EQ(numbers()[0]->Text->text, "0");
  Run(0.5f);
  EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(HudTest, TheMissionPanelSwapsAtItsClipsEventAndEndsOnTheLatestMission) {
  StartLevel();
  auto& screen = GetInScene<MissionsUIScreen>();
  const Sprite* icon = &content.Load<Sprite>("icons/flag");
  screen.SetStartMission("first", icon);
  screen.ChangeMission("second", icon);
  RunFrames();
  // A reference, so the lambdas below see the text as it changes.
  const std::string& shown = At<Text>("Missions/Card/Text").text;
  EXPECT_EQ(shown, "first");
  ASSERT_TRUE(RunUntil([&] { return shown == "second"; }, 2));
  // The clip for "second" may still be running here; the latest mission has to win.
  screen.ChangeMission("third", icon);
  EXPECT_TRUE(RunUntil([&] { return shown == "third"; }, 2));
  screen.ChangeMission("", icon);
  EXPECT_TRUE(RunUntil([&] { return !At("Missions/Mission").IsShown(); }, 2));
}

/// The views are driven by hand here: the game stays in its launch state, where no system touches them.
class ViewsTest : public GameTest {
 protected:
  // `objects` is a list of JSON objects, which are placed below States. With useArray off the
  // launch state is not left.
  void StartViews(const std::string& objects = "") {
    StartLevel("", R"("Bootstrap": {"GameStateInstaller": {"useArray": false}}, "States": {"children": [)" +
                       objects + "]}");
  }
};

TEST_F(ViewsTest, AttackLayersBlendOneAtATime) {
  StartViews();
  auto& view = At<AnimationView>("Player");
  const Animator& animator = At<Animator>("Player/Model");
  const auto weights = [&] { return Vec2(animator.LayerWeight(1), animator.LayerWeight(2)); };

  // The second argument is the animator's speed; the third picks the layer, false for 1 and true
  // for 2. A blend takes about 0.2 s, so 0.1 s gives 0.5. The request for layer 2 comes during
  // that blend: its speed applies at once, but the change of layer is dropped and has to be asked
  // for again.
  view.ToggleAttack(true, 1, false);
  Run(0.1f);
  view.ToggleAttack(true, 2, true);
  EXPECT_EQ(animator.speed, 2);
  EXPECT_THAT(weights(), IsNear(Vec2(0.5f, 0), 0.1f));
  Run(0.15f);
  EXPECT_EQ(weights(), Vec2(1, 0));
  view.ToggleAttack(true, 1, true);
  Run(0.25f);
  EXPECT_EQ(weights(), Vec2(0, 1));
  view.ToggleAttack(false, 1, false);
  Run(0.25f);
  EXPECT_EQ(weights(), Vec2(0, 0));
}

TEST_F(ViewsTest, AShownItemIsPutAwayAfterTwoPointFourSeconds) {
  StartViews();
  const Vec3 rest = At("ShownStaff").localPosition();
  int completions = 0;
  At<ItemAnimShowerView>("Player").AnimCompleteEvent.Add([&] { ++completions; });
  At<ItemAnimShowerView>("Player").ShowItem(2);
  Run(2.1f);
  EXPECT_THAT(At("ShownStaff").localPosition(), IsNear(rest + Vec3(0, 2, 0), 1e-4f));
  Run(0.25f);
  EXPECT_EQ(completions, 0);
  Run(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(At("ShownStaff").IsShown());
  // The item is back in its place; otherwise the next showing would start 2 units too high.
  EXPECT_THAT(At("ShownStaff").localPosition(), IsNear(rest, 1e-4f));
}

TEST_F(ViewsTest, TheLevelLabelShowsOnceAndDoesNotOutlastItsDeposit) {
  StartViews(R"({"template": "templates/deposit", "position": [9, 0, 0]})");
  auto& view = At<LevelRequiredView>("Deposit");
  view.ShowLevelRequirement(3);
  Run(1);
  // A repeated call must not start the time again: the label is gone 1.6 s after the first call.
  view.ShowLevelRequirement(3);
  EXPECT_EQ(view.Text->text, "LVL 3");
  Run(0.6f);
  EXPECT_FALSE(view.Text->object().IsShown());

  view.ShowLevelRequirement(3);
  EXPECT_TRUE(view.Text->object().IsShown());
  // The deposit is switched on again because a label below an inactive parent would count as
  // hidden in either case.
  for (const bool active : {false, true}) view.object().SetActive(active);
  EXPECT_FALSE(view.Text->object().IsShown());
}

TEST_F(ViewsTest, ABuildingsZoneStaysOnlyWhereThereIsMoreToDo) {
  StartViews(R"({"template": "templates/buildings/building", "position": [9, 0, 0]})");
  auto& view = At<BuildingView>("Building");
  using enum BuildingType;
  const std::tuple<BuildingType, int, bool> cases[] = {{SMITH, 1, true},   {DECOR, 0, true},
                                                       {DECOR, 1, false},  {BRIDGE, 1, false},
                                                       {PILLAR, 0, false}, {ADDITIONAL_HELPER, 1, false}};
  for (const auto& [type, level, zoneStays] : cases) {
    view.BuildingType = type;
    // The cases share one view, so a zone put away by the case before has to be switched on again.
    view.ToggleZone(true);
    view.SetByLevel(level, false);
    EXPECT_EQ(view.ZoneView->object().IsShown(), zoneStays) << EnumName(type) << level;
    EXPECT_EQ(view.Visual->IsShown(), level == 1);
  }
}

TEST_F(ViewsTest, ShakesAddUpAndEndTogether) {
  StartViews();
  const float& amplitude = At<CameraNoise>("PlayerCamera").amplitudeGain;
  At<CameraSwitcherView>("Cameras").Shake(0.5f, 1);
  Run(0.5f);
  At<CameraSwitcherView>("Cameras").Shake(0.5f, 1);
  // Strengths and durations add up: 0.5 + 0.5 = 1, and the second shake, begun at 0.5 s, moves the
  // end from 1 s to 2 s. The checks stand at 1.9 s and 2.1 s.
  Run(1.4f);
  EXPECT_EQ(amplitude, 1);
  Run(0.2f);
  EXPECT_EQ(amplitude, 0);
}

TEST_F(ViewsTest, AFlightStopsTimeForFourSecondsAndComesBack) {
  StartViews(R"({"name": "Goal", "position": [10, 0, 5]})");
  auto& rig = At<CameraSwitcherView>("Cameras");
  auto& camera = At<VirtualCamera>("PlayerCamera");
  const Vec3 home = At("Main Camera").position();
  rig.ShowTarget(At("Goal"), 1.5f, true);
  Run(2);
  // This call has no effect, as a flight is under way; the first one still ends 4 s after its own
  // start.
  rig.ShowTarget(At("Player"), 1.5f, true);
  EXPECT_THAT(At("Main Camera").position(), IsNear(home + Vec3(10, 0, 5), 0.01f));
  // The flight has to go by real time, since scaled time stands still until it is over.
  Run(1.9f);
  EXPECT_EQ(app->time.scale, 0);
  Run(0.2f);
  EXPECT_EQ(app->time.scale, 1);
  EXPECT_THAT(At("Main Camera").position(), IsNear(home, 0.01f));
  EXPECT_EQ(camera.follow.Get(), &At("Player"));

  // Without a look-at target there is no flight, and the next one is not blocked.
  const Ref<SceneObject> lookAt = std::exchange(camera.lookAt, {});
  rig.ShowTarget(At("Goal"), 1.5f, true);
  EXPECT_EQ(app->time.scale, 1);
  camera.lookAt = lookAt;
  rig.ShowTarget(At("Goal"), 1.5f, true);
  EXPECT_EQ(app->time.scale, 0);
}

TEST_F(ViewsTest, TheShopShowsJustTheRowsOnSaleOnTheBackThatFitsThem) {
  StartViews();
  auto& shop = At<ShopUIScreen>("Hud/Shop");
  shop.Open();
  const auto shown = [&] {
    std::vector<std::string> names;
    // The search passes over hidden rows, so the names are those of the rows on view.
    for (const auto row : shop.object().FindAllInChildren<ShopRow>()) names.push_back(row->object().name);
    for (const char* back : {"ShortBack", "TallBack"}) {
      if (shop.object().At(back).IsShown()) names.push_back(back);
    }
    names.push_back(At<Image>("Hud/Shop/Banner").sprite->name);
    return names;
  };
  shop.SetUpTypes({UpType::ATTACK, UpType::ATTACK_SPEED, UpType::HP}, {}, BuildingType::TRAINER);
  EXPECT_THAT(shown(), ElementsAre("Attack", "AttackSpeed", "Hp", "TallBack", "banner_trainer"));
  // Rows for upgrades and for resources count together: three took the tall back, these two take
  // the short one. The call also has to put away the rows of the one before.
  shop.SetUpTypes({UpType::BOMB_DAMAGE}, {ResType::BOMB}, BuildingType::ALCHEMIST);
  EXPECT_THAT(shown(), ElementsAre("BombDamage", "Bomb", "ShortBack", "banner_alchemist"));
}

TEST_F(ViewsTest, AnUpgradeRowShowsItsPriceThenAnArtefactThenTheMaximum) {
  StartViews();
  At<ShopUIScreen>("Hud/Shop").Open();
  auto& row = At<UpgradesUIItem>("Hud/Shop/Mine");
  const std::string &label = At<Text>("Hud/Shop/Mine/Label").text,
                    &price = At<Text>("Hud/Shop/Mine/Price").text;
  const SceneObject& plank = At("Hud/Shop/Mine/Plank");

  // The second round begins with the plank still showing, so UpdateUIItem() has to hide it.
  for (const bool affordable : {false, true}) {
    row.UpdateUIItem({35, ResType::GOLD}, affordable, UpType::MINE, 3);
    EXPECT_EQ(row.Button->interactable, affordable);
    EXPECT_EQ(row.Button->image().sprite->name, affordable ? "button_green" : "button_grey");
    EXPECT_FALSE(plank.IsShown());
    row.SetArtReq(ResType::ANVIL);
    EXPECT_TRUE(plank.IsShown());
  }
  EXPECT_EQ(price, "35");
  EXPECT_THAT(label, testing::EndsWith("\nLevel 3"));

  row.SetMax(UpType::MINE);
  EXPECT_THAT(label, testing::EndsWith("\nMax"));
  EXPECT_FALSE(plank.IsShown() || row.Button->object().IsShown());
}

TEST_F(ViewsTest, TheCongratulationsStayTwoSecondsThenSlideOffAndClose) {
  StartViews();
  auto& screen = At<CongratulationsUIScreen>("Congratulations");
  const SceneObject& banner = At("Congratulations/Banner");
  screen.Open();
  screen.Animate();
  // The banner is at half the height after 1.9 s, past the top edge but still shown after 2.4 s,
  // and closed after 2.6 s.
  Run(1.9f);
  EXPECT_TRUE(At("Celebration").IsShown());
  EXPECT_NEAR(banner.position().y / device.screenSize.y, 0.5f, 0.1f);
  Run(0.5f);
  EXPECT_TRUE(banner.IsShown());
  EXPECT_GT(banner.position().y, device.screenSize.y);
  Run(0.2f);
  EXPECT_FALSE(banner.IsShown() || At("Celebration").IsActive());
}

// The curve gives the time between flashes by the share of the 6 s that has passed: 0.8 s at the
// start, 0.2 s at the half. The second count runs from 3.4 s to 5.1 s, past the half, where 1.7 /
// 0.2 leaves room for 8 flashes.
TEST_F(ViewsTest, AFuseFlashesEverFasterUntilItIsStopped) {
  StartViews(R"({"name": "Fuse", "PulsingView": {"pulseImage": "Fuse/Flash", "curve": [[0, 0.8], [0.5, 0.2]]},
                 "children": [{"name": "Flash", "active": false, "Image": {}}]})");
  const SceneObject& flash = At("Fuse/Flash");
  const auto flashesIn = [&](float seconds) {
    int flashes = 0;
    for (float time = 0; time < seconds; time += frameTime) {
      // Changes from dark to lit are counted, so a flash that lasts several frames counts once.
      const bool wasLit = flash.IsShown();
      RunFrames();
      flashes += flash.IsShown() && !wasLit;
    }
    return flashes;
  };
  At<PulsingView>("Fuse").AnimatePulse(6);
  EXPECT_EQ(flashesIn(1.7f), 2);
  Run(1.7f);
  EXPECT_GE(flashesIn(1.7f), 7);
  At<PulsingView>("Fuse").StopAnimation();
  EXPECT_EQ(flashesIn(1), 0);
}

TEST_F(ViewsTest, ABridgeStandsWhenItsAnimationEndsOrAtOnceFromASave) {
  StartViews(
      R"({"template": "templates/mine/bridge", "name": "Bought", "AnimatorBuildingView": {"animTime": 1}},
                {"template": "templates/mine/bridge", "name": "Loaded"})");
  auto &bought = At<BuildingView>("Bought"), &loaded = At<BuildingView>("Loaded");
  // This bridge is bought now and plays its 1 s animation; the other stands for one from a save
  // and skips both the animation and the effect.
  bought.SetByLevel(1, true);
  loaded.SetByLevel(1, false);
  EXPECT_TRUE(loaded.Visual->IsShown());
  Run(0.9f);
  EXPECT_TRUE(bought.Level0Visual->Get<Animator>().IsInState("Build"));
  EXPECT_FALSE(bought.Visual->IsShown() || bought.buyEffect->IsShown());
  Run(0.15f);
  EXPECT_TRUE(bought.Visual->IsShown() && bought.buyEffect->IsShown());
  EXPECT_FALSE(loaded.buyEffect->IsShown());
  for (const BuildingView* view : {&bought, &loaded}) {
    EXPECT_FALSE(view->Level0Visual->IsShown() || view->ZoneView->object().IsShown());
  }
}

TEST_F(ViewsTest, AMagicWallSinksBeforeItIsGone) {
  StartViews(R"({"template": "templates/buildings/magic_wall", "FallingBuildingView": {"fallTime": 1}})");
  auto& wall = At<BuildingView>("MagicWall");
  wall.SetByLevel(0, true);
  EXPECT_TRUE(At("MagicWall/StaffLevel").IsShown());
  wall.SetByLevel(1, true);
  // Just before the 1 s fall ends the wall is deep in the ground but still shown. The effect waits
  // until it is gone, while the level sign goes at the start.
  Run(0.9f);
  EXPECT_TRUE(wall.Level0Visual->IsShown());
  EXPECT_LT(wall.Level0Visual->localPosition().y, -4);
  EXPECT_FALSE(At("MagicWall/StaffLevel").IsShown() || wall.buyEffect->IsShown());
  Run(0.15f);
  EXPECT_TRUE(wall.buyEffect->IsShown());
  EXPECT_FALSE(wall.Level0Visual->IsShown() || wall.ZoneView->object().IsShown());
}

}  // namespace
