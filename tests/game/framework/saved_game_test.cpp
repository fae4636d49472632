/*
 * Checks that a saved game comes back from its file complete, that values out of range are
 * repaired, and that a damaged save is either refused or can be played. PlayALittle() fills the
 * record `save`, from which a level then starts. RestartFrom() puts a text of the test's choice in
 * place of the stored game, and Stored() reads back what the game has written. The long test feeds
 * random damage from Damaged() through decoding, repair, play and saving.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/base64.h"
#include "engine/storage/serializer.h"
#include "game/framework/installers.h"
#include "support/folders.h"
#include "support/game_test.h"

namespace {

constexpr const char* kKey = PlayerDataInstaller::saveKey;
// Saved buildings and deposits are keyed by position, so these have to equal the positions in
// kLevel.
constexpr Vec3 kShop{8.1f, 0, 0.3f}, kGrinder{-8, 0, 0}, kHouse{0, 0, 9}, kRock{3, 0, -5};
constexpr std::string_view kLevel = R"(
  {"template": "templates/deposit", "name": "Rock", "position": [3, 0, -5]},
  {"template": "templates/deposit", "name": "Ore", "position": [5, 0, 5], "LootableView": {"resType": "IRON_ORE"}},
  {"template": "templates/buildings/shop", "name": "Smith", "position": [8.1, 0, 0.3],
   "BuildingView": {"Costs": [{"Count": 9}]}},
  {"template": "templates/buildings/converter", "position": [-8, 0, 0], "BuildingView": {"BuildingType": "GRINDER"}},
  {"template": "templates/buildings/helper_house", "position": [0, 0, 9], "HelperHouseView": {"TargetOres": ["Ore"]}})";

Json TreeOf(const PlayerData& data) { return Json::parse(Serialize(data, TextForm::Json)); }

// The binary form of a save is this CBOR in Base64, so a test can build one from an edited tree.
std::string BytesOf(const Json& tree) {
  std::string bytes;
  Json::to_cbor(tree, bytes);
  return bytes;
}

// Parents come before their children, so the first entry is the whole tree. The pointers hold
// until a container in the tree is changed.
void CollectValues(Json& node, std::vector<Json*>& values) {
  values.push_back(&node);
  if (!node.is_structured()) return;
  for (Json& child : node) CollectValues(child, values);
}

/// The stored text of `tree`, damaged in one of several ways.
std::string Damaged(Json tree, RandomStream& random) {
  static const Json kOddValues =
      Json::parse(R"([null, true, "text", "GOLD", [], {}, [[]], [0, 0], [[1, 2, 3]], 0.5])");
  static const Json kOddNumbers =
      Json::parse("[-1, 0, 2, 5, 17, 111, 9999, 2147483647, -2147483647, 4294967296, 1e38]");
  // Gives an index below `count`, which must not be 0.
  const auto any = [&](size_t count) { return random.Int(0, static_cast<int>(count)); };
  std::vector<Json*> values;
  CollectValues(tree, values);
  std::string bytes = BytesOf(tree);
  switch (random.Int(0, 8)) {
    case 0:
      // Base64 turns 3 bytes into 4 characters, so 300 bytes are cut somewhere within 400
      // characters, perhaps in the middle of a group of four.
      return EncodeBase64(bytes).substr(0, any(bytes.size() * 4 / 3));
    case 1:
      for (int flips = random.Int(1, 4); flips > 0; --flips) {
        bytes[any(bytes.size())] ^= static_cast<char>(1 << any(8));
      }
      return EncodeBase64(bytes);
    case 2:  // the head of a string, list or map of some billions of entries
      return EncodeBase64(
          bytes.insert(any(bytes.size()), {"\x5a\x7a\x9a\xba"[any(4)], '\xff', '\xff', '\xff', '\xff'}));
    case 3:
      return EncodeBase64(bytes.insert(any(bytes.size()), 2000, "\x81\x9f\x7f"[any(3)]));
    case 4:
      *values[any(values.size())] = kOddValues[any(kOddValues.size())];
      break;
    case 5:
      // Empty containers are dropped too, as they have no entry to erase. The save's own map
      // remains, so there is something to pick.
      std::erase_if(values, [](const Json* value) { return !value->is_structured() || value->empty(); });
      if (Json& whole = *values[any(values.size())]; whole.is_structured()) {
        whole.erase(std::next(whole.begin(), any(whole.size())));
      }
      break;
    // Takes the remaining rolls, so numbers are hit more often than the other kinds.
    default:
      std::erase_if(values, [](const Json* value) { return !value->is_number(); });
      *values[any(values.size())] = kOddNumbers[any(kOddNumbers.size())];
  }
  // The cases that edited the tree arrive here; those that worked on the bytes have returned.
  return EncodeBase64(BytesOf(tree));
}

class SavedGameTest : public GameTest {
 protected:
  /// Gives every field of `save` something other than its new value.
  void PlayALittle() {
    save.PlayerInventory[ResType::GOLD] = 120;
    save.Ups[UpType::HP] = 2;
    save.UpgraderInventories[BuildingType::SMITH] = ResCounts::Make({{ResType::HAMMER, 1}});
    // The values go by position: StartCut, the mission, destroyed deposits, building levels,
    // prices, converter stock, found characters.
    save.LevelPlayerDatas[0] = {true,
                                3,
                                {kRock},
                                {{kShop, 0}, {kGrinder, 1}, {kHouse, 1}},
                                {{kShop, Price::Make({{4, ResType::WOOD}})}},
                                {{kGrinder, ResCounts::Make({{ResType::STONE, 6}})}},
                                {BuildingType::ALCHEMIST}};
    save.AnalyticsProgress = {true, true, true};
    save.IsRangeAttackEnabled = save.SmithCut = save.IsDoorOpened = true;
    save.VibroOn = save.freeSpin = false;
    save.timeToFreeSpin = 61.5f;
    save.lastTick = device.now + 0.25;
  }

  // The old app has to go first: closing it saves, which would write over `text`.
  void RestartFrom(const std::string& text) {
    app.reset();
    preferences.SetString(kKey, text);
    Restart();
  }
};

TEST_F(SavedGameTest, EveryFieldComesBackFromTheFile) {
  PlayALittle();
  save.CurrentLevel = 1;
  const TemporaryFolder folder;
  // Two Preferences objects share the path, so the second one has just the file to read from.
  Preferences(folder.path / "preferences.json").SetString(kKey, Serialize(save, TextForm::Binary));
  preferences = Preferences(folder.path / "preferences.json");

  PlayerData back = Stored();
  const LevelPlayerData& level = back.LevelPlayerDatas.at(0);
  EXPECT_EQ(*back.PlayerInventory, *save.PlayerInventory);
  EXPECT_EQ(*back.Ups, *save.Ups);
  EXPECT_EQ(back.UpgraderInventories.at(BuildingType::SMITH)[ResType::HAMMER], 1);
  EXPECT_EQ(std::tuple(back.CurrentLevel, back.timeToFreeSpin, back.lastTick),
            std::tuple(1, 61.5f, save.lastTick));
  EXPECT_TRUE(back.IsRangeAttackEnabled && back.SmithCut && back.IsDoorOpened && !back.VibroOn &&
              !back.freeSpin);
  EXPECT_TRUE(back.AnalyticsProgress.logedFirstLaunched && back.AnalyticsProgress.logedTutorialStarted &&
              back.AnalyticsProgress.logedTutorialComplted);
  EXPECT_TRUE(level.StartCut && level.IsDestroyed(kRock) && level.IsCharFound(BuildingType::ALCHEMIST));
  EXPECT_EQ(level.CurrentMissionId, 3);
  EXPECT_EQ(level.BuildingLevels, save.LevelPlayerDatas[0].BuildingLevels);
  EXPECT_THAT(*level.BuildingCosts.at(kShop), ElementsAre(Cost{4, ResType::WOOD}));
  EXPECT_EQ(level.ConverterInventories.at(kGrinder)[ResType::STONE], 6);
}

TEST_F(SavedGameTest, QuittingBeforeTheLevelHasLoadedKeepsTheCurrentLevel) {
  save.CurrentLevel = 1;
  // With useArray off the game stays in StartCutscene, so it is closed before the level has
  // loaded.
  StartLevel("", R"("Bootstrap": {"GameStateInstaller": {"useArray": false}})");
  ASSERT_EQ(Bootstrap::Instance()->GetCurrentGamestateID(), GameStateID::StartCutscene);
  app.reset();
  EXPECT_EQ(Stored().CurrentLevel, 1);
}

TEST_F(SavedGameTest, AnUnreadableSaveIsKeptAsideAndANewGameStarts) {
  StartLevel();
  // The second round shows that another bad save gets a key of its own and leaves the first in
  // place.
  for (const std::string number : {"1", "2"}) {
    RestartFrom("damaged " + number);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"saveKey\" cannot be read")));
    EXPECT_TRUE(Stored().VibroOn);
  }
  EXPECT_EQ(preferences.GetString("saveKey.unreadable-1"), "damaged 1");
  EXPECT_EQ(preferences.GetString("saveKey.unreadable-2"), "damaged 2");
}

TEST_F(SavedGameTest, ValuesOutOfRangeAreRepairedAndTheRestIsKept) {
  PlayALittle();
  save.CurrentLevel = -4;
  save.Ups[UpType::ARMOR] = 50;
  save.LevelPlayerDatas[0].CurrentMissionId = -1;
  // The first cost is repaired to 0, which leaves nothing to pay, so the sign shows the 4 wood and
  // not the 9 that kLevel asks for.
  save.LevelPlayerDatas[0].BuildingCosts[kShop] = Price::Make({{-5, ResType::STONE}, {4, ResType::WOOD}});
  StartLevel(kLevel);

  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("CurrentLevel at -4; using 0"), HasSubstr("ARMOR at 50; using 2"),
                          HasSubstr("CurrentMissionId at -1; using 0"), HasSubstr("at -5; using 0")));
  // This 50 is the armour that the repaired level 2 gives, not the level 50 from the save.
  EXPECT_EQ(pool().Armor.Get(kPlayer).Value, 50);
  EXPECT_EQ(player().PlayerInventory[ResType::GOLD], 120);
  EXPECT_EQ(At<Text>("Smith/Price/Number").text, "4");
}

TEST_F(SavedGameTest, ASaveWithoutAnyFieldIsANewGame) {
  StartLevel(kLevel);
  RestartFrom(EncodeBase64(BytesOf(Json::object())));
  EXPECT_EQ(player().LevelPlayerDatas.size(), 2);
  EXPECT_EQ(player().PlayerInventory->size(), 22);
  EXPECT_EQ(pool().Hp.Get(kPlayer).MaxHp, 100);
}

TEST_F(SavedGameTest, TenThousandDamagedSavesAreRefusedOrPlayable) {
  constexpr int kStartEvery = 10;
  PlayALittle();
  const Json tree = TreeOf(save);
  StartLevel(kLevel);
  // The fixed seed makes a failure repeatable, and the trace prints the text that caused it.
  RandomStream random(1);
  int decoded = 0;
  for (int i = 0; i < 10'000; ++i) {
    const std::string text = Damaged(tree, random);
    SCOPED_TRACE(text);
    PlayerData data;
    // A refusal has to come as a DataError; another exception fails the test.
    try {
      data = Deserialize<PlayerData>(text, TextForm::Binary);
    } catch (const DataError&) {
      continue;
    }
    data.Repair(config);
    TakeErrors();
    // What Repair() leaves must pass a second save, load and repair with nothing more to report.
    Deserialize<PlayerData>(Serialize(data, TextForm::Binary), TextForm::Binary).Repair(config);
    ASSERT_THAT(TakeErrors(), IsEmpty());
    // Every tenth decoded save starts a whole game; with more than 2000 decoded that makes at
    // least 200 starts.
    if (++decoded % kStartEvery != 0) continue;

    EXPECT_NO_THROW(RestartFrom(text));
    // Reports of repairs are allowed at the start, other errors are not. Playing and saving
    // afterwards must be silent.
    ASSERT_THAT(TakeErrors(), testing::Each(testing::StartsWith("The saved game has")));
    RunFrames(5);
    app.reset();
    ASSERT_THAT(TakeErrors(), IsEmpty());
    ASSERT_NO_THROW(Stored());
  }
  // Both ways out were taken often.
  EXPECT_GT(decoded, 2000);
  EXPECT_LT(decoded, 8000);
  RecordProperty("decoded", decoded);
}

}  // namespace
