#include "game/presentation/animation_view.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/presentation/fading_views.h"
#include "game/presentation/feedback_views.h"
#include "game/presentation/hud_screens.h"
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

  for (int i = 0; i < 10; ++i) pool().PlayerDataChangedEvent.Raise();
  RunFrames(3);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Stored().PlayerInventory[ResType::BOMB], 2);
  EXPECT_TRUE(At("BombButton").IsShown() && At("ToolLevels/Staff").IsShown());
  EXPECT_EQ(At<Text>("BombButton/Count").text, "2");
  EXPECT_EQ(At<Text>("ToolLevels/Pickaxe/Level").text, "LVL 5");
  Bootstrap::Instance()->SaveEvent.Remove(counting);
}

TEST_F(HudTest, TheBarHoldsTheLastThreeResourcesFirstInFirstOut) {
  save.PlayerInventory[ResType::STONE] = 9;
  save.PlayerInventory[ResType::PLANK] = 4;
  StartLevel("", R"("Resources": {"ResourcesUIScreen": {"maxQueueLen": 3}})");
  EXPECT_THAT(Bar(), ElementsAre("Plank 4"));

  for (const ResType type : {ResType::STONE, ResType::GOLD, ResType::KEY, ResType::IRON_ORE, ResType::STONE})
    Gain(type, 1);
  EXPECT_THAT(Bar(), ElementsAre("Stone 11", "IronOre 1", "Gold 1"));
  Gain(ResType::WOOD, 2);
  Gain(ResType::GOLD, -1);
  EXPECT_THAT(Bar(), ElementsAre("IronOre 1", "Wood 2"));
}

TEST_F(HudTest, AWoundShowsABarAndEachHitANumberThatGoesAgain) {
  StartLevel(R"({"template": "templates/creatures/orc", "position": [0, 0, 20], "HpView": {"Value": 40}})");
  const auto numbers = [] { return FindAllInScene<FadingNumberUIView>(Hidden::Include); };
  EXPECT_FALSE(At("Orc/HealthBar").IsShown());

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
  const std::string& shown = At<Text>("Missions/Card/Text").text;
  EXPECT_EQ(shown, "first");
  ASSERT_TRUE(RunUntil([&] { return shown == "second"; }, 2));
  screen.ChangeMission("third", icon);
  EXPECT_TRUE(RunUntil([&] { return shown == "third"; }, 2));
  screen.ChangeMission("", icon);
  EXPECT_TRUE(RunUntil([&] { return !At("Missions/Mission").IsShown(); }, 2));
}

/// The views are driven by hand here: the game stays in its launch state, where no system touches them.
class ViewsTest : public GameTest {
 protected:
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
  EXPECT_THAT(At("ShownStaff").localPosition(), IsNear(rest, 1e-4f));
}

TEST_F(ViewsTest, TheLevelLabelShowsOnceAndDoesNotOutlastItsDeposit) {
  StartViews(R"({"template": "templates/deposit", "position": [9, 0, 0]})");
  auto& view = At<LevelRequiredView>("Deposit");
  view.ShowLevelRequirement(3);
  Run(1);
  view.ShowLevelRequirement(3);
  EXPECT_EQ(view.Text->text, "LVL 3");
  Run(0.6f);
  EXPECT_FALSE(view.Text->object().IsShown());

  view.ShowLevelRequirement(3);
  EXPECT_TRUE(view.Text->object().IsShown());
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
  rig.ShowTarget(At("Player"), 1.5f, true);
  EXPECT_THAT(At("Main Camera").position(), IsNear(home + Vec3(10, 0, 5), 0.01f));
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

}  // namespace
