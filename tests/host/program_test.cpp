// These start the real program.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/storage/serializer.h"
#include "game/components/economy.h"
#include "game/framework/installers.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A shell command that runs beside the test, and is ended with it.
class Process {
 public:
  // The child sees an id of 0 and goes on to run the command; the parent returns at once with the
  // child's id.
  explicit Process(const std::string& command) : id(fork()) {
    if (id != 0) return;
    // With `exec` the command takes the place of the shell, so signals sent to the id reach the
    // command itself.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    // Reached only if the shell cannot be started. _exit skips the exit handlers and stream
    // buffers that the child has copied from the test.
    _exit(127);
  }
  // A copy would signal and wait for the same child a second time.
  Process(const Process&) = delete;
  ~Process() {
    if (id != 0) End(SIGTERM);
  }

  pid_t Id() const { return id; }

  /// The exit code, or -1 if it was killed. Signal 0 only waits.
  int End(int signal) {
    kill(id, signal);
    int status = 0;
    // Clears the id, so the destructor does not signal a process that has been waited for, whose
    // number may by then belong to another.
    waitpid(std::exchange(id, 0), &status, 0);
    // A program that catches SIGTERM and quits by itself still gives its exit code. That is how
    // the tests tell an orderly end from a kill.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id;
};

// A file that does not exist reads as empty text, so this can be polled before the file is there.
std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Tries 600 times, 100 ms apart, so it gives up after about a minute plus the time the condition
// itself takes.
bool Eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 600; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    PlayerData save;
    // The opening counts as seen in every level, so the game goes straight to play.
    save.LevelPlayerDatas.resize(PlayerData::kLevelCount, {.StartCut = true});
    save.PlayerInventory = AllZero<ResType>();
    save.PlayerInventory[ResType::GOLD] = kGold;
    // A running countdown has the game saved at the start and then once a second.
    save.freeSpin = false;
    save.timeToFreeSpin = 1200;
    save.lastTick = static_cast<double>(std::time(nullptr));
    Preferences(file).SetString(PlayerDataInstaller::saveKey, Serialize(save, TextForm::Binary));
  }

  /// `environment` may end in a command that runs the game, such as `timeout 60`.
  std::string Miner(const std::string& environment, const fs::path& errors = {}) const {
    // The display variables are removed first, so the game sees a display only if `environment`
    // names one. The program is looked for beside the test's own executable. The shell empties the
    // error file at each start, so the log holds the latest run alone.
    return fmt::format("env -C / -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='{}' {} '{}' 2>'{}'",
                       home.path.string(), environment,
                       (fs::read_symlink("/proc/self/exe").parent_path() / "miner").string(),
                       (errors.empty() ? log : errors).string());
  }

  std::vector<fs::path> Folder() const {
    std::vector<fs::path> files(fs::directory_iterator(file.parent_path()), {});
    // Directory order is unspecified; sorting makes two listings comparable.
    std::ranges::sort(files);
    return files;
  }

  PlayerData Stored() const {
    return Deserialize<PlayerData>(Preferences(file).GetString(PlayerDataInstaller::saveKey),
                                   TextForm::Binary);
  }

  static constexpr int kGold = 1234;
  // Must stay above `file` and `log`, which are built from its path in order of declaration.
  const TemporaryFolder home;
  const fs::path file = home.path / "Tolvane/Miner/preferences.json";
  const fs::path log = home.path / "log";
};

TEST_F(ProgramTest, AnswersTheMouseAndTheKeysAndQuitsInOrder) {
  // The server picks a free display number and writes it to its output, and it keeps the screen in
  // a file that the test can read.
  const Process server(fmt::format(
      "Xvfb -displayfd 1 -screen 0 540x960x24 -fbdir '{0}' >'{0}/display' 2>/dev/null", home.path.string()));
  // The closing newline shows that the whole number has been written, not just its first digits.
  ASSERT_TRUE(Eventually([&] { return Contents(home.path / "display").ends_with('\n'); }));
  const std::string display = fmt::format("DISPLAY=:{}", std::stoi(Contents(home.path / "display")));
  const auto drive = [&](std::string_view commands) {
    ASSERT_EQ(Process(fmt::format("env {} timeout 60 xdotool {} >/dev/null", display, commands)).End(0), 0);
  };
  const auto picture = [&] { return Contents(home.path / "Xvfb_screen0"); };
  // Standing still, only the odd flame or arm moves; walking scrolls the whole view.
  const auto hasScrolledSince = [&](const std::string& before) {
    const std::string now = picture();
    size_t changed = 0;
    // Small differences of up to 8 in a byte are ignored. With four bytes a pixel, 540x960 makes
    // 2,073,600 bytes, so about 345,600 must change to count as scrolling.
    for (size_t i = 0; i < now.size(); ++i) changed += std::abs(now[i] - before.at(i)) > 8;
    return changed > now.size() / 6;
  };
  const auto stillPicture = [&] {
    std::string before;
    do {
      before = picture();
      std::this_thread::sleep_for(1500ms);
    } while (hasScrolledSince(before));
    return picture();
  };

  const std::string blank = picture();
  // Declared after the server, so it is ended first if the test stops early, while its display
  // still exists.
  Process miner(Miner(display));
  ASSERT_TRUE(Eventually([&] { return hasScrolledSince(blank); })) << Contents(log);
  // Waits for the window and moves it to the corner, so that screen positions are also positions
  // in the window.
  drive("search --sync --name Miner windowmove 0 0 windowfocus --sync");

  std::string before = stillPicture();
  // Presses, waits for the game to notice, then drags 80 pixels up. The button stays down until
  // the check is done.
  drive("mousemove 270 700 mousedown 1 sleep 0.2 mousemove 270 620");
  EXPECT_TRUE(Eventually([&] { return hasScrolledSince(before); })) << "the joystick moves nothing";
  drive("mouseup 1");

  before = stillPicture();
  // The key is held as the button was, and released afterwards.
  drive("keydown s");
  EXPECT_TRUE(Eventually([&] { return hasScrolledSince(before); })) << "the keys move nothing";
  drive("keyup s");

  EXPECT_EQ(miner.End(SIGTERM), 0);
  EXPECT_THAT(Contents(log), testing::Not(testing::HasSubstr("error")));
  EXPECT_EQ(Stored().PlayerInventory[ResType::GOLD], kGold);
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndLeavesTheSaveAlone) {
  const std::string before = Contents(file);
  EXPECT_EQ(Process(Miner("SDL_VIDEODRIVER=x11")).End(0), 1);
  EXPECT_THAT(Contents(log), testing::MatchesRegex("miner: [^\n]*display[^\n]*\n"));
  EXPECT_EQ(Contents(file), before);
}

TEST_F(ProgramTest, ASecondCopyStaysOutUntilTheFirstHasEnded) {
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const auto isHeld = [&] {
    // Tries the lock without waiting and gives it straight back, so the probe does not itself keep
    // a copy out.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0) return true;
    flock(folder, LOCK_UN);
    return false;
  };
  // Its errors go elsewhere, so the log belongs to the second copy.
  Process first(Miner("SDL_VIDEODRIVER=offscreen", "/dev/null"));
  ASSERT_TRUE(Eventually(isHeld));
  // Freezes the first copy with the lock still held. It would otherwise save every second, and a
  // change in the files could not be put down to the second copy.
  kill(first.Id(), SIGSTOP);
  const std::string save = Contents(file);
  const std::vector<fs::path> files = Folder();

  // The time limit ends a copy that does not give up, and its exit code of 124 then fails the
  // check.
  EXPECT_EQ(Process(Miner("SDL_VIDEODRIVER=offscreen timeout 60")).End(0), 1);
  EXPECT_EQ(Contents(log),
            fmt::format("miner: the game is already running on {}/\n", file.parent_path().string()));
  EXPECT_EQ(Contents(file), save);
  EXPECT_EQ(Folder(), files);

  // SIGKILL also ends a stopped process, and the system drops its lock with it, so no stale lock
  // can keep the next copy out.
  EXPECT_EQ(first.End(SIGKILL), -1);
  EXPECT_FALSE(isHeld());
  Process next(Miner("SDL_VIDEODRIVER=offscreen"));
  EXPECT_TRUE(Eventually([&] { return isHeld() && Contents(file) != save; })) << Contents(log);
  EXPECT_EQ(next.End(SIGTERM), 0);
  EXPECT_THAT(Contents(log), testing::Not(testing::HasSubstr("error")));
  close(folder);
}

TEST_F(ProgramTest, APipeWhereTheSaveBelongsIsReportedAndLeftThere) {
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // Opening a pipe for reading can block until someone writes to it; the time limit turns such a
  // hang into a failure.
  EXPECT_EQ(Process(Miner("SDL_VIDEODRIVER=offscreen timeout 60")).End(0), 1);
  EXPECT_EQ(Contents(log),
            fmt::format("miner: {} cannot be read: it is a pipe, not a file\n", file.string()));
  EXPECT_EQ(Folder(), std::vector{file});
  EXPECT_TRUE(fs::is_fifo(file));
}

TEST_F(ProgramTest, KilledWhileSavingItAlwaysLoadsAgain) {
#ifdef __SANITIZE_ADDRESS__
  constexpr int kKills = 3;
#else
  // Each of the twenty delays below comes round five times.
  constexpr int kKills = 100;
#endif
  // Non-blocking, so that the read that empties the queue ends when nothing is left.
  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  inotify_add_watch(watcher, file.parent_path().c_str(), IN_CREATE | IN_MODIFY);
  for (int i = 0; i < kKills; ++i) {
    // Throws away the events of the previous round, or the poll would answer before the new run
    // has written anything.
    for (char events[4096]; read(watcher, events, sizeof events) > 0;) continue;
    Process miner(Miner("SDL_VIDEODRIVER=offscreen"));
    pollfd writing{watcher, POLLIN};
    ASSERT_EQ(poll(&writing, 1, 60'000), 1) << Contents(log);
    // Moves the kill through the write in steps of 50 µs, from 0 to 950: round 27 waits 7 * 50 =
    // 350 µs.
    std::this_thread::sleep_for(i % 20 * 50us);
    ASSERT_EQ(miner.End(SIGKILL), -1);
    ASSERT_THAT(Contents(log), testing::Not(testing::HasSubstr("error")));
    // Whether the old or the new save survived, it must be whole and hold the same gold. The next
    // round then starts the game on it.
    ASSERT_EQ(Stored().PlayerInventory[ResType::GOLD], kGold);
  }
  close(watcher);
}

}  // namespace
