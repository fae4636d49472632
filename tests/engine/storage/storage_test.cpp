/*
 * Checks that stored data survives bad files, failed writes and hostile-looking input. The
 * preferences tests write a file by hand or through one store, open it with another, and compare
 * values, reported errors and the files left in a temporary folder. A new Preferences on the same
 * path is the proof of what really reached the disk, since a store also answers from memory. The
 * remaining tests cover the text encoding and the serializer built on it, mainly which input is
 * refused and which must still pass.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/storage/base64.h"
#include "engine/storage/serializer.h"
#include "support/engine_test.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;

// Takes the stream and not a path, so it can also read a file that was opened before its name
// passed to another one.
std::string TextOf(std::ifstream stream) {
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

class PreferencesTest : public EngineTest {
 protected:
  // The app belongs to the base class and would otherwise outlive `folder`, which is destroyed as
  // soon as this body ends.
  ~PreferencesTest() override { app.reset(); }

  TemporaryFolder folder;
  // Must stay below `folder`, whose path it uses when it is initialised.
  fs::path file = folder.path / "preferences.json";
};

TEST_F(PreferencesTest, AWriteReplacesTheFileWithoutTouchingTheOldOne) {
  // Neither of the two folders exists yet; the store has to make them.
  file = folder.path / "made" / "on demand" / "preferences.json";
  Preferences store(file);
  store.SetInt("count", -3);
  const std::string before = TextOf(std::ifstream(file));
  // Held open across the second write. It still reads the old text afterwards, which holds only if
  // the new file is put in place of the old one and not written over it.
  std::ifstream oldFile(file);
  store.SetString("text", "a \"quoted\"\nline");

  EXPECT_EQ(TextOf(std::move(oldFile)), before);
  const Preferences reread(file);
  EXPECT_EQ(reread.GetInt("count"), -3);
  EXPECT_EQ(reread.GetString("text"), "a \"quoted\"\nline");
  EXPECT_EQ(reread.GetInt("missing", 7), 7);
}

// The suffix counts up from 1 to 5 because the earlier copies stay in the folder. Nothing is
// salvaged from a damaged file: the second case has a complete "a" before the cut, and Has("a") is
// still false.
TEST_F(PreferencesTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
  const std::pair<std::string, std::string> cases[] = {{"", "not JSON"},
                                                       {R"({"a": 1, "b": "cut sh)", "not JSON"},
                                                       {std::string(1'000'000, '['), "not JSON"},
                                                       {"[1]", "not a JSON object"},
                                                       {R"("a")", "not a JSON object"}};
  for (int number = 0; const auto& [text, reason] : cases) {
    std::ofstream(file) << text;
    Preferences store(file);
    EXPECT_FALSE(store.Has("a"));
    // Writes a good file under the original name, which shows that the unreadable one was moved
    // out of the way and not lost.
    store.SetInt("fresh", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(reason)))) << text;
    // EXPECT_TRUE around the comparison keeps a mismatch from printing both texts, one of which is
    // a million characters long.
    EXPECT_TRUE(TextOf(std::ifstream(fmt::format("{}.unreadable-{}", file.string(), ++number))) == text)
        << number;
  }
}

TEST_F(PreferencesTest, AValueOfAnotherKindIsKeptAsideAndTheRestIsRead) {
  std::ofstream(file) << R"({"a": {"b": 1}, "a.unreadable-1": 1.5, "c": [1, "x"], "d": 99999999999,)"
                         R"( "e": true, "f": null, "save": "sound", "count": -3})";
  const Preferences store(file);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(R"("a")"), HasSubstr("an object")),
                                        AllOf(HasSubstr(R"("a.unreadable-1")"), HasSubstr("a fraction")),
                                        AllOf(HasSubstr(R"("c")"), HasSubstr("a list")),
                                        AllOf(HasSubstr(R"("d")"), HasSubstr("out of range")),
                                        AllOf(HasSubstr(R"("e")"), HasSubstr("true or false")),
                                        AllOf(HasSubstr(R"("f")"), HasSubstr("null"))));
  const Preferences reread(file);
  // No complaint the second time: opening the store already wrote the repaired form back, without
  // any call to a setter.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  for (const Preferences* read : {&store, &reread}) {
    EXPECT_EQ(read->GetString("save"), "sound");
    EXPECT_EQ(read->GetInt("count"), -3);
    EXPECT_FALSE(read->Has("a"));
    EXPECT_EQ(read->GetString("a.unreadable-2"), R"({"b":1})");
    EXPECT_EQ(read->GetString("a.unreadable-1.unreadable-1"), "1.5");
    EXPECT_EQ(read->GetString("c.unreadable-1"), R"([1,"x"])");
    EXPECT_EQ(read->GetString("d.unreadable-1"), "99999999999");
  }
  // Only single values were set aside, so the file as a whole must not have been.
  EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
}

// Reading would never finish for two of these: a pipe without a writer blocks, and /dev/zero has
// no end. They have to be recognised before they are read.
TEST_F(PreferencesTest, WhatIsNotAReadableFileIsReportedAndLeftWhereItIs) {
  const fs::path pipe = folder.path / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<fs::path, std::string> cases[] = {
      {folder.path, "a folder"}, {pipe, "a pipe"}, {"/dev/zero", "a device"}};
  for (const auto& [target, found] : cases) {
    fs::remove(file);
    fs::create_symlink(target, file);
    EXPECT_THAT([&] { Preferences{file}; }, testing::ThrowsMessage<std::runtime_error>(
                                                AllOf(HasSubstr(file.string()), HasSubstr(found))));
    EXPECT_TRUE(fs::is_symlink(file));
  }
  // The pipe and the link, so no copy and no temporary file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
  // The owner of every file reads it anyway.
  if (geteuid() != 0) {
    // Removes the link first, or the stream would write through it to the device.
    fs::remove(file);
    std::ofstream(file) << R"({"count": 4})";
    fs::permissions(file, fs::perms::none);
    EXPECT_THAT([&] { Preferences{file}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Permission denied")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
  }

  fs::remove(file);
  std::ofstream(folder.path / "real.json") << R"({"count": 4})";
  // A relative target counts from the link's own folder. A link to an ordinary file is read like
  // the file itself.
  fs::create_symlink("real.json", file);
  EXPECT_EQ(Preferences(file).GetInt("count"), 4);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndTheNextTriesAgain) {
  Preferences store(file);
  store.SetInt("count", 1);
  const fs::path temporary = file.string() + ".new";
  // Every write to /dev/full fails for lack of space. Occupying the temporary name with a link to
  // it makes the next save fail while the real file can still be written.
  fs::create_symlink("/dev/full", temporary);
  store.SetInt("count", 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string() + " could not be written")));
  // The value in memory moves on to 2 although the file still says 1.
  EXPECT_EQ(store.GetInt("count"), 2);
  EXPECT_EQ(Preferences(file).GetInt("count"), 1);

  fs::remove(temporary);
  // The same value again. It must not be skipped as unchanged, because the file does not have it
  // yet.
  store.SetInt("count", 2);
  EXPECT_EQ(Preferences(file).GetInt("count"), 2);
}

class Scribbler final : public Behaviour {
 public:
  void OnCreate() override { App().preferences.SetInt("count", 2); }
  void OnFirstFrame() override { throw std::runtime_error("broken"); }
  void OnDestroy() override { App().preferences.SetInt("count", 3); }
};

// The behaviour sets 2 when created and 3 when destroyed, and fails in between. Neither may reach
// the file, which keeps the 1 saved before the start.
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
  // In turn: padding left out, too much padding, text after the padding, a line break, and the URL
  // variant of the alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9\n", "-_8A"}) {
    EXPECT_FALSE(DecodeBase64(text)) << text;
  }
}

struct Note {
  // Not zero, so a field that the input leaves out can be told from one that was reset.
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
  // The number consists of bytes 7f and each '_' is 5f, two of the opening bytes in the test
  // below. Inside a value they are plain data, so a check that counted them wherever they occur
  // would refuse this note.
  const Note note{0x7f7f7f7f, std::string(300, '_')};
  EXPECT_EQ(Deserialize<Note>(Serialize(note, TextForm::Binary), TextForm::Binary).text, note.text);
}

TEST(SerializerTest, BytesThatWouldExhaustTheStackOrTheMemoryAreRefused) {
  // Lists, maps, tags, and strings in pieces, each opening the next.
  for (const std::string& level :
       {"\x81"s, "\x9f"s, "\xa1\x61k"s, "\xc6"s, "\x7f"s, "\x7f\x60"s, "\x5f\x40"s}) {
    std::string bytes;
    // Nested 200,000 deep, a reader that called itself for each level would run out of stack.
    for (int i = 0; i < 200'000; ++i) bytes += level;
    EXPECT_THROW(Deserialize<Note>(EncodeBase64(bytes), TextForm::Binary), DataError);
  }
  for (const char head : {'\x5b', '\x7b', '\x9b', '\xbb'}) {
    // Eight bytes of length follow the head, 2 to the power of 44 as a big-endian number, and then
    // nothing. Memory must not be set aside on the strength of the announced length.
    EXPECT_THROW(Deserialize<Note>(EncodeBase64(head + "\0\0\x10\0\0\0\0\0"s), TextForm::Binary), DataError);
  }
  EXPECT_THROW(Deserialize<Note>(std::string(200'000, '['), TextForm::Json), DataError);
}

}  // namespace
