/*
 * Builds chains of missions as JSON and checks when each one counts as met, what the arrow and the
 * screen pointers aim at, and which event names are sent. A test sets the state in `save`, starts
 * the chain, changes the world through small helpers, and runs a few frames so that the systems
 * notice. Progress is the index of the current mission: meeting a goal moves it on by one, and a
 * load resumes from the saved index. Missions that are met at once or never are used as filler to
 * bring a chain to the index a test needs.
 */
#include "game/progression/mission_chain.h"

#include <fmt/ranges.h>

#include "support/game_test.h"
#include "support/sent_names.h"

namespace {

// Positions matter to the tests: A and B are 10 apart on the line z = 10, and the rocks lie beyond
// B at x = 20 and 22.
constexpr const char* kObjects = R"(
  {"name": "A", "position": [0, 0, 10]}, {"name": "B", "position": [10, 0, 10]}, {"name": "SmithZone"},
  {"template": "templates/deposit", "name": "Rock1", "position": [20, 0, 0]},
  {"template": "templates/deposit", "name": "Rock2", "position": [22, 0, 0]},
  {"template": "templates/deposit", "name": "Nugget", "position": [24, 0, 0], "LootableView": {"resType": "GOLD"}},
  {"template": "templates/buildings/shop", "name": "Forge", "position": [-20, 0, 0],
   "BuildingView": {"BuildingType": "SMITH", "Costs": [{"Count": 5}]}},
  {"template": "templates/buildings/converter", "name": "Mill", "position": [-30, 0, 0],
   "BuildingView": {"BuildingType": "GRINDER", "Costs": [{"Count": 5}]}, "ConverterView": {"Time": 100}})";

/// `fields` follow the icon.
std::string MissionJson(std::string_view name, std::string_view type, std::string_view fields = "") {
  // Doubled braces come out as single ones. The comma is written only when there are further
  // fields, because a trailing comma would break the JSON: with no fields the mission holds just
  // its `Sprite`.
  return fmt::format(R"({{"name": "{}", "{}": {{"Sprite": "icons/flag" {} {}}}}})", name, type,
                     fields.empty() ? "" : ",", fields);
}

class MissionChainTest : public GameTest {
 protected:
  /// Both levels get the same chain.
  void StartChain(const std::vector<std::string>& missions) {
    const std::string chain = fmt::format("{}", fmt::join(missions, ","));
    // Level0 receives the objects and the chain, Level1 only a cage, an exit and the chain.
    // Missions that name a Rock or the Mill therefore fit the first level only.
    StartLevel(fmt::format("{}, {}", kObjects, chain), fmt::format(R"(
        "Level1": {{"children": [{{"name": "Cage"}}, {{"name": "Exit", "active": false}}, {}]}},
        "NewMissionsSystem": {{"active": true, "NewMissionsSystem": {{
          "levels": ["Level0", "Level1"], "smithZone": "SmithZone", "cage": "Cage", "portalTo3": "Exit"}}}})",
                                                                   chain));
  }

  static int MissionId() { return player().CurrentLevelData().CurrentMissionId; }
  // Sets the count and does not add to it, so giving 19 and then 20 leaves 20.
  static void Give(ResType type, int count) { player().PlayerInventory[type] = count; }
  void Kill(std::string_view path) { pool().Dead.Add(EntityAt(path)); }
  // The pointer is hidden when no mission uses it, so the search has to include hidden objects.
  static TutorialPointerView& Pointer() { return GetInScene<TutorialPointerView>(Hidden::Include); }

  /// Whether the shop's, the panel's and the bomb button's are on.
  static std::vector<bool> ScreenPointers() {
    const auto isOn = [](Behaviour& screen) { return screen.object().At("Pointer").IsActive(); };
    return {isOn(GetInScene<ShopUIScreen>()), isOn(GetInScene<MissionsUIScreen>()),
            isOn(GetInScene<BombUIScreen>())};
  }

  // Calls build on each other, because the pointer remembers how far along the waypoints it is.
  // The target is dereferenced, so there has to be one.
  std::string AimFrom(Vec3 position) {
    PlacePlayer(position);
    RunFrames(3);
    return Pointer().Target()->name;
  }

  // Names no count, and the tests rely on it being met as soon as it is current.
  const std::string done = MissionJson("Done", "MissionMine");
  const std::string endless = MissionJson("Go Home", "MissionMono");
  const std::string bomb = MissionJson("Bomb it", "MissionPlaceBomb");
};

TEST_F(MissionChainTest, EachGoalIsMetJustInTimeAndSavedAtOnce) {
  using enum ResType;
  const auto delivered = [](ResType type) { player().UpgraderInventories[BuildingType::SMITH][type] = 1; };
  const auto find = [](BuildingType type) {
    player().CurrentLevelData().FoundCharBuildingTypes.push_back(type);
  };
  const struct {
    const char *type, *fields;
    // `nearly` stops just short of the goal or does something similar that must not count; `fully`
    // adds what is lacking. Levels count from zero here: "Level": 3 is met at an upgrade value of
    // 2. For the conversion, 9 smooth stones and the one stone waiting in the Mill make 10, while
    // the 9 stones in the player's pocket count for nothing.
    std::function<void()> nearly, fully;
  } cases[] = {
      {"MissionMine", R"("ResType": "WOOD", "Count": 20)", [] { Give(WOOD, 19); }, [] { Give(WOOD, 20); }},
      {"MissionUp", R"("UpType": "ARMOR", "Level": 3)", [] { player().Ups[UpType::ARMOR] = 1; },
       [] { player().Ups[UpType::ARMOR] = 2; }},
      {"MissionGetTo", R"("Waypoints": ["B", "A"])",
       [&] {
         // A is at z = 10, so this is 5.1 away and too far.
         PlacePlayer({0, 0, 4.9f});
       },
       [&] {
         // Now 4.9 away from A, which is enough. B comes first in the list but is never visited,
         // so only the last waypoint decides.
         PlacePlayer({0, 0, 5.1f});
       }},
      {"MissionDestroySpecificEntities", R"("BaseViews": ["Rock1", "Rock2"])", [&] { Kill("Rock1"); },
       [&] { Kill("Rock2"); }},
      {"MissionDestroyEnemies", R"("DropType": "STONE", "EnemiesToDestroyCount": 2)", [&] { Kill("Nugget"); },
       [&] { Kill("Rock1"), Kill("Rock2"); }},
      {"MissionBuild", R"("BaseView": "Mill")", [&] { pool().Level.Edit(EntityAt("Forge")).Value = 1; },
       [&] { pool().Level.Edit(EntityAt("Mill")).Value = 1; }},
      {"MissionArtefactPick", R"("ResType": "HAMMER")", [] { Give(ANVIL, 1); }, [] { Give(HAMMER, 1); }},
      {"MissionArtefactPick", R"("ResType": "HAMMER")", [&] { delivered(ANVIL); },
       [&] { delivered(HAMMER); }},
      {"MissionArtefactDeliver", R"("ResType": "HAMMER", "BuildingType": "SMITH")", [] { Give(HAMMER, 1); },
       [&] { delivered(HAMMER); }},
      {"MissionConvert", R"("BaseView": "Mill", "ConvertToResType": "SMOOTH_STONE", "Count": 10)",
       [] { Give(SMOOTH_STONE, 9), Give(STONE, 9); },
       [&] { pool().Inventory.Get(EntityAt("Mill")).Value[STONE] = 1; }},
      {"MissionFindChar", R"("BuildingType": "ALCHEMIST")", [&] { find(BuildingType::TRAINER); },
       [&] { find(BuildingType::ALCHEMIST); }},
      {"MissionPlaceBomb", "", [] { Give(BOMB, 1), pool().PlayerDataChangedEvent.Raise(); },
       [&] { Tap(At("BombButton")); }}};

  for (const auto& [type, fields, nearly, fully] : cases) {
    SCOPED_TRACE(type);
    // The endless mission keeps the chain from running out, so the index has a place to stop at 1.
    StartChain({MissionJson("Goal", type, fields), endless});
    nearly();
    RunFrames(3);
    EXPECT_EQ(MissionId(), 0);
    fully();
    RunFrames(3);
    // Reads the stored copy, not the running one, so the step has to be saved within these three
    // frames.
    EXPECT_EQ(Stored().CurrentLevelData().CurrentMissionId, 1);
  }
}

TEST_F(MissionChainTest, OnlyTheLeadingRunIsTheTutorialAndALoadRepeatsOnlyTheStart) {
  const std::string tutor = MissionJson("Learn", "MissionMine", R"("IsTutor": true)");
  // The inactive third entry is skipped and takes no number. The first two missions form the
  // tutorial, which completes as number 3 starts; number 4 is marked `IsTutor` too, but sends only
  // its own start and completion.
  StartChain({tutor, tutor, R"({"active": false, "MissionMono": {}})", done, tutor, endless});
  RunFrames(4);
  EXPECT_THAT(
      TakeSentNames(log),
      ElementsAre("first_game_launch", "1_1_get_to_blacksmith_start", "1_1_get_to_blacksmith_complete",
                  "2_1_destroy_stones_near_blacksmith_start", "tutorial_started",
                  "tutorial_step1_1_get_to_blacksmith", "2_1_destroy_stones_near_blacksmith_complete",
                  "3_1_buy_blacksmith_start", "tutorial_step2_1_destroy_stones_near_blacksmith",
                  "tutorial_completed", "3_1_buy_blacksmith_complete", "4_1_mine_20_ore_start",
                  "4_1_mine_20_ore_complete", "5_1_upgrade_pickaxe_to_3_start"));
  EXPECT_EQ(GetInScene<NewMissionsSystem>().IntToMissionStr(42), "1_42");

  RestartAfterKill();
  RunFrames(2);
  // The load sends the start of the current mission again, but no completions, tutorial events or
  // first launch.
  EXPECT_THAT(TakeSentNames(log), ElementsAre("5_1_upgrade_pickaxe_to_3_start"));
  EXPECT_EQ(At<Text>("Missions/Text").text, "Go Home");
}

TEST_F(MissionChainTest, ThePointerLeadsThroughTheWaypointsAndBackAndThenToWhatIsLeft) {
  StartChain({MissionJson("Dig", "MissionDestroySpecificEntities",
                          R"("HasArrow": true, "Waypoints": ["A", "B"], "BaseViews": ["Rock1", "Rock2"])"),
              endless});
  // A counts as reached between 2.6 away, here, and 2.4 away on the next line. The arrow then goes
  // to Rock1 and not to B, the last waypoint.
  EXPECT_EQ(AimFrom({0, 0, 7.4f}), "A");
  EXPECT_EQ(AimFrom({0, 0, 7.6f}), "Rock1");
  // Going back has a wider margin than arriving: 2.9 behind A still keeps Rock1, 3.1 behind turns
  // the arrow back to A. The gap stops it from flickering at the edge.
  EXPECT_EQ(AimFrom({-2.9f, 0, 10}), "Rock1");
  EXPECT_EQ(AimFrom({-3.1f, 0, 10}), "A");
  EXPECT_EQ(AimFrom({0, 0, 10}), "Rock1");
  Kill("Rock1");
  // Walking 5 from A towards B does not turn the arrow back, unlike walking away on the other
  // side.
  EXPECT_EQ(AimFrom({5, 0, 10}), "Rock2");
  EXPECT_TRUE(Pointer().object().IsShown());
  Kill("Rock2");
  RunFrames();
  EXPECT_FALSE(Pointer().object().IsShown());
}

TEST_F(MissionChainTest, TheSmithsZoneOpensOnceHisStonesAreGoneEvenAcrossALoad) {
  const std::vector chain{
      done, MissionJson("Dig", "MissionDestroySpecificEntities", R"("BaseViews": ["Rock1", "Rock2"])"),
      endless};
  StartChain(chain);
  EXPECT_FALSE(At("SmithZone").IsShown());

  // The position is read from the running scene, so this has to come before the next start. A
  // stone destroyed earlier is recognised after the load by where it stood.
  save.CurrentLevelData().DestroyedNonRespPositions = {At("Rock1").position()};
  StartChain(chain);
  RunFrames(2);
  EXPECT_EQ(MissionId(), 1);
  // As a pillar's stone is, when the pillar is bought while it lies broken.
  At("Rock2").SetActive(false);
  RunFrames();
  EXPECT_EQ(MissionId(), 2);
  EXPECT_TRUE(At("SmithZone").IsShown());
}

TEST_F(MissionChainTest, TheShopThePanelAndTheBombButtonArePointedAtInTurn) {
  // Index 3 is met at once, so the chain stands at index 4 when the first check is made.
  save.CurrentLevelData().CurrentMissionId = 3;
  save.PlayerInventory[ResType::BOMB] = 3;
  const auto wood = [](int count) {
    return MissionJson("Chop", "MissionMine",
                       fmt::format(R"("ResType": "WOOD", "Count": {}, "Waypoints": ["B"])", count));
  };
  StartChain({done, done, done, done, wood(1), wood(2), bomb});
  EXPECT_THAT(ScreenPointers(), ElementsAre(true, false, false));
  Tap(At("BombButton"));
  // Tapping the bomb button must not complete a mission that asks for something else.
  EXPECT_EQ(MissionId(), 4);

  Give(ResType::WOOD, 1);
  // The panel's pointer appears about one second after its mission begins: not at 0.9 s, but at
  // 1.1 s.
  Run(0.9f);
  EXPECT_THAT(ScreenPointers(), ElementsAre(false, false, false));
  Run(0.2f);
  EXPECT_THAT(ScreenPointers(), ElementsAre(false, true, false));
  const Vec3 home = At("PlayerCamera").position();
  Tap(At("Missions/Mission"));
  Run(2);
  EXPECT_EQ(app->time.scale, 0);
  // With the world paused, the camera has moved by the way from the player to B, the mission's
  // waypoint.
  EXPECT_THAT(At("PlayerCamera").position() - home,
              IsNear(At("B").position() - At("Player").position(), 0.05f));
  EXPECT_THAT(ScreenPointers(), ElementsAre(false, false, false));

  Give(ResType::WOOD, 2);
  Run(2.5f);
  EXPECT_THAT(ScreenPointers(), ElementsAre(false, false, true));
  Tap(At("BombButton"));
  EXPECT_THAT(ScreenPointers(), ElementsAre(false, false, false));
  // The chain is used up here, yet the first level shows no congratulations, unlike the second.
  EXPECT_EQ(GetInScene<NewMissionsSystem>().CurrentMission(), nullptr);
  EXPECT_FALSE(At("Missions/Mission").IsShown());
  EXPECT_FALSE(At("Congratulations/Screen").IsShown());
}

TEST_F(MissionChainTest, ALoadInTheMiddleOfAMissionBringsItsPointerBack) {
  // Indices 3 to 5 hold the same endless mission, so the difference between their pointers comes
  // from the index alone.
  const std::pair<int, std::vector<bool>> cases[] = {{3, {false, false, false}},
                                                     {4, {true, false, false}},
                                                     {5, {false, true, false}},
                                                     {6, {false, false, true}}};
  for (const auto& [mission, pointers] : cases) {
    save.CurrentLevelData().CurrentMissionId = mission;
    StartChain({done, done, done, endless, endless, endless, bomb});
    // Just over one second, so that the panel's delayed pointer has had time to appear.
    Run(1.1f);
    EXPECT_EQ(ScreenPointers(), pointers) << mission;
  }
}

TEST_F(MissionChainTest, TheSecondLevelEndsInCelebrationAtEachLoad) {
  save.CurrentLevel = 1;
  // No `ResType` is given, and one stone meets the goal.
  StartChain({done, done, MissionJson("Go Home", "MissionMine", R"("Count": 1)")});
  RunFrames(2);
  EXPECT_THAT(TakeSentNames(log), testing::Contains("3_2_go_home_start"));
  EXPECT_TRUE(At("Cage").IsShown());
  Give(ResType::STONE, 1);
  // The first pass sees the ending as it happens, the second sees it after a load, where the
  // mission is already complete.
  for (int load = 0; load < 2; ++load) {
    RunFrames(2);
    EXPECT_FALSE(At("Cage").IsShown());
    EXPECT_TRUE(At("Exit").IsShown());
    EXPECT_TRUE(At("Congratulations/Screen").IsShown());
    EXPECT_FALSE(At("Missions/Mission").IsShown());
    Run(3);
    EXPECT_FALSE(At("Congratulations/Screen").IsShown());
    RestartAfterKill();
  }
}

}  // namespace
