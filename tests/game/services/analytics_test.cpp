/*
 * Checks which event names reach the analytics back ends, in what order and how often.
 * BackEndsTest swaps in three recorders before the game starts and reads their lists, while
 * AnalyticsTest runs on the local back ends and reads the names out of the log. Purchases are
 * tested by raising events in the pools and then running a single update of the reporting system.
 */
#include "game/services/analytics.h"

#include "support/game_test.h"
#include "support/sent_names.h"

using testing::Contains;
using testing::Not;

namespace {

using Names = std::vector<std::string>;

// Keeps the completion callback instead of calling it, so the test decides when the start-up of
// this log is finished.
struct RecordingAppEventLog final : IAppEventLog {
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> completed) override { complete = std::move(completed); }
  void LogAppEvent(const std::string& name) override { names.push_back(name); }

  bool initialized = false;
  std::function<void()> complete;
  Names names;
};

// Counts its starts and remembers who asked for consent without answering, so a test can look at
// the state before and after the answer.
struct RecordingDesignEventLog final : IDesignEventLog {
  void Initialize() override { ++starts; }
  void RequestTrackingConsent(IConsentListener& listener) override { asker = &listener; }
  void SendDesignEvent(const std::string& name) override { names.push_back(name); }

  int starts = 0;
  IConsentListener* asker = nullptr;
  Names names;
};

struct RecordingInstallTracker final : IInstallTracker {
  void SetDebugMode(bool on) override { debug = on; }
  void Initialize(const std::string& appKey) override { key = appKey; }
  void TrackEvent(const std::string& name) override { names.push_back(name); }

  bool debug = false;
  std::string key;
  Names names;
};

class BackEndsTest : public GameTest {
 protected:
  // The back ends own the recorders, and the raw pointers only let the test read them. A restart
  // installs new ones, so lists begin empty again and a pointer copied before the restart must not
  // be used after it.
  void BeforeStart() override {
    AnalyticsBackEnds& backEnds = AnalyticsBackEnds::Get();
    backEnds.appEvents.reset(appEvents = new RecordingAppEventLog);
    backEnds.designEvents.reset(designEvents = new RecordingDesignEventLog);
    backEnds.installTracker.reset(tracker = new RecordingInstallTracker);
  }

  RecordingAppEventLog* appEvents = nullptr;
  RecordingDesignEventLog* designEvents = nullptr;
  RecordingInstallTracker* tracker = nullptr;
};

TEST_F(BackEndsTest, AllThreeHearOfAFirstLaunchInOrderAndTheKeyStaysOutOfTheLog) {
  StartLevel("", R"("Analytics": {"MyTrackerLoader": {"_key": "s3cret"}})");
  EXPECT_EQ(tracker->key, "s3cret");
  EXPECT_TRUE(tracker->debug && tracker->configuration.trackLaunches);
  // Without a question about tracking, both starts have happened by now; on iOS the second one
  // waits for the answer.
  EXPECT_EQ(designEvents->starts, 2);
  appEvents->complete();
  EXPECT_THAT(log, Not(Contains(HasSubstr("s3cret"))));
  // The local log is compared along with the three recorders, so all four must hold the same names
  // in the same order.
  for (const Names& names : {appEvents->names, designEvents->names, tracker->names, TakeSentNames(log)}) {
    EXPECT_THAT(names, ElementsAre("first_game_launch", "FirstAppLaunch", "tutorial_started", "AppLaunch"));
  }

  RestartAfterKill();
  appEvents->complete();
  // The restarted game knows from its save that the first launch and the tutorial were already
  // reported, so only the launch itself is sent again.
  EXPECT_THAT(tracker->names, ElementsAre("AppLaunch"));
}

TEST_F(BackEndsTest, OnIOSTheGameWaitsForAnyAnswerAboutTracking) {
  device.isIOS = true;
  StartLevel();
  EXPECT_EQ(designEvents->starts, 1);
  ASSERT_TRUE(designEvents->asker);
  // A refusal must let the start go on just as consent would; otherwise the second start would
  // never come.
  designEvents->asker->OnConsentAnswer(TrackingConsent::Denied);
  EXPECT_EQ(designEvents->starts, 2);
}

class AnalyticsTest : public GameTest {
 protected:
  /// Of one update of this system alone, with the number of saves that it asks for.
  std::pair<Names, int> Report() {
    // Lines left over from earlier frames would otherwise be returned as names sent by this
    // update.
    log.clear();
    GetInScene<AnalyticsLogSystem>().OnUpdate();
    int saves = 0;
    for ([[maybe_unused]] Entity event : game().EventWorld->Filter<PlayerDataChangedEvent>()) ++saves;
    return {TakeSentNames(log), saves};
  }

  static Entity AddBuilding(BuildingType type, int level = 1) {
    const Entity building = game().World->NewEntity();
    pool().Building.Add(building, {type});
    pool().Level.Add(building, {level});
    return building;
  }
};

TEST_F(AnalyticsTest, TheLocalBackEndsStartLaterAndASceneLoadIsNoLaunch) {
  StartLevel();
  EXPECT_THAT(log, Not(Contains("FB loaded")));
  Run(0.5f);
  EXPECT_THAT(log, testing::IsSupersetOf({"FB loaded", "GA loaded, True", "GAME EVENT AppLaunch"}));
  log.clear();
  app->LoadScene(0);
  Run(0.5f);
  EXPECT_THAT(log, testing::IsSupersetOf({"GA loading", "MyTracker loading"}));
  EXPECT_THAT(TakeSentNames(log), IsEmpty());
}

TEST_F(AnalyticsTest, PurchasesAreNamedByTypeCountAndStock) {
  using enum BuildingType;
  StartLevel();
  AddBuilding(PILLAR);
  // A pillar at level 0 does not count: the one at level 1 and the one bought below give
  // build_column_2, not 3.
  AddBuilding(PILLAR, 0);
  const Entity oreHouse = AddBuilding(HELPER_HOUSE), goldHouse = AddBuilding(HELPER_HOUSE);
  pool().Storage.Add(oreHouse, {ResType::IRON_ORE});
  pool().Storage.Add(goldHouse, {ResType::GOLD});
  const Entity bunk = AddBuilding(ADDITIONAL_HELPER);
  // The bunk has no storage of its own; its name takes "crystal" from the ore house that it points
  // to.
  pool().AdditionalHelperBuilding.Add(bunk, {oreHouse});
  for (const Entity building :
       {AddBuilding(PILLAR), AddBuilding(MAGIC_WALL), oreHouse, goldHouse, bunk, AddBuilding(MAGE_TOWER)}) {
    pool().BuildingBoughtEvent.Raise({building});
  }
  pool().AnalyticsEvent.Raise({"player_died_lvl1"});
  // The event raised last is reported first, ahead of the purchases. The magic wall yields neither
  // a name nor a save, so the other five buildings and the death make six of each.
  EXPECT_THAT(Report(),
              testing::Pair(ElementsAre("player_died_lvl1", "build_column_2", "build_helper_crystal",
                                        "build_helper_gold", "buy_helper_crystal", "build_mage tower"),
                            6));
}

TEST_F(AnalyticsTest, AnArtefactIsReportedOnceAndOnlyWhenItWasTaken) {
  StartLevel(R"(
      {"template": "templates/artefact", "name": "Hammer", "position": [0, 0, 10]},
      {"template": "templates/artefact", "name": "Anvil", "position": [0, 0, 20], "LootableView": {"resType": "ANVIL"}},
      {"template": "templates/buildings/shop", "position": [9, 0, 0], "BuildingView": {"BuildingType": "SMITH"}})");
  Run(0.5f);
  log.clear();
  pool().PickArtefactEvent.Raise({kPlayer, EntityAt("Hammer")});
  // The same hammer is raised twice in one frame and must still give a single name.
  pool().PickArtefactEvent.Raise({kPlayer, EntityAt("Hammer")});
  Run(5);
  // The event alone is not enough for a report: this anvil produces no name.
  pool().PickArtefactEvent.Raise({kPlayer, EntityAt("Level0/Anvil")});
  Run(1);
  EXPECT_THAT(TakeSentNames(log), ElementsAre("get_hammer"));
}

}  // namespace
