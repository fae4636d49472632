#include <fstream>
#include <sstream>

#include "engine/storage/base64.h"
#include "engine/storage/serializer.h"
#include "support/engine_test.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string TextOf(std::ifstream stream) {
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

class PreferencesTest : public EngineTest {
 protected:
  ~PreferencesTest() override { app.reset(); }

  TemporaryFolder folder;
  fs::path file = folder.path / "preferences.json";
};

TEST_F(PreferencesTest, AWriteReplacesTheFileWithoutTouchingTheOldOne) {
  file = folder.path / "made" / "on demand" / "preferences.json";
  Preferences store(file);
  store.SetInt("count", -3);
  const std::string before = TextOf(std::ifstream(file));
  std::ifstream oldFile(file);
  store.SetString("text", "a \"quoted\"\nline");

  EXPECT_EQ(TextOf(std::move(oldFile)), before);
  const Preferences reread(file);
  EXPECT_EQ(reread.GetInt("count"), -3);
  EXPECT_EQ(reread.GetString("text"), "a \"quoted\"\nline");
  EXPECT_EQ(reread.GetInt("missing", 7), 7);
}

TEST_F(PreferencesTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
  const std::string texts[] = {"",
                               R"({"a": 1, "b": "cut sh)",
                               "[1]",
                               R"({"a": 1, "b": 1.5})",
                               R"({"a": 99999999999})",
                               std::string(1'000'000, '[')};
  for (int number = 0; const std::string& text : texts) {
    std::ofstream(file) << text;
    Preferences store(file);
    EXPECT_FALSE(store.Has("a"));
    store.SetInt("fresh", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string())));
    EXPECT_TRUE(TextOf(std::ifstream(fmt::format("{}.unreadable-{}", file.string(), ++number))) == text)
        << number;
  }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndTheNextTriesAgain) {
  Preferences store(file);
  store.SetInt("count", 1);
  const fs::path temporary = file.string() + ".new";
  fs::create_symlink("/dev/full", temporary);
  store.SetInt("count", 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string() + " could not be written")));
  EXPECT_EQ(store.GetInt("count"), 2);
  EXPECT_EQ(Preferences(file).GetInt("count"), 1);

  fs::remove(temporary);
  store.SetInt("count", 2);
  EXPECT_EQ(Preferences(file).GetInt("count"), 2);
}

class Scribbler final : public Behaviour {
 public:
  void OnCreate() override { App().preferences.SetInt("count", 2); }
  void OnFirstFrame() override { throw std::runtime_error("broken"); }
  void OnDestroy() override { App().preferences.SetInt("count", 3); }
};

TEST_F(PreferencesTest, AFailedStartLeavesTheFileUntouched) {
  content.registry.Add<Scribbler>();
  preferences = Preferences(file);
  preferences.SetInt("count", 1);
  EXPECT_THROW(Start(R"({"Scribbler": {}})"), std::runtime_error);
  app.reset();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_EQ(Preferences(file).GetInt("count"), 1);
}

TEST(Base64Test, UsesTheStandardAlphabetWithPadding) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\0"s, "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9\n", "-_8A"}) {
    EXPECT_FALSE(DecodeBase64(text)) << text;
  }
}

struct Note {
  int count = 4;
  std::string text;

  void Describe(Members& members) {
    members("count", count);
    members("text", text);
  }
};

TEST(SerializerTest, MissingFieldsKeepTheirValuesAndUnknownOnesArePassedOver) {
  const Note note = Deserialize<Note>(R"({"text": "a", "newer": [1]})", TextForm::Json);
  EXPECT_EQ(Serialize(note, TextForm::Json), R"({"count":4,"text":"a"})");
}

TEST(SerializerTest, TextMayHoldTheBytesThatWouldOpenAnEndlessItem) {
  const Note note{0x7f7f7f7f, std::string(300, '_')};
  EXPECT_EQ(Deserialize<Note>(Serialize(note, TextForm::Binary), TextForm::Binary).text, note.text);
}

TEST(SerializerTest, BytesThatWouldExhaustTheStackOrTheMemoryAreRefused) {
  // Lists, maps, tags, and strings in pieces, each opening the next.
  for (const std::string& level :
       {"\x81"s, "\x9f"s, "\xa1\x61k"s, "\xc6"s, "\x7f"s, "\x7f\x60"s, "\x5f\x40"s}) {
    std::string bytes;
    for (int i = 0; i < 200'000; ++i) bytes += level;
    EXPECT_THROW(Deserialize<Note>(EncodeBase64(bytes), TextForm::Binary), DataError);
  }
  for (const char head : {'\x5b', '\x7b', '\x9b', '\xbb'}) {
    EXPECT_THROW(Deserialize<Note>(EncodeBase64(head + "\0\0\x10\0\0\0\0\0"s), TextForm::Binary), DataError);
  }
  EXPECT_THROW(Deserialize<Note>(std::string(200'000, '['), TextForm::Json), DataError);
}

}  // namespace
