/*
 * Plays a whole game in simulated time, with no waiting for a real clock. Run starts the
 * application and calls Step until the game is finished or a milestone is reached. In each step
 * the monkey or the auto player acts, one frame runs, and then the scene, the missions and the
 * health of the game are looked at. A failed check throws, and Run turns that into the report's
 * failure. The report and the preferences outlive a restart, while the application and the auto
 * player are made anew.
 */
#include "playtest/playthrough.h"

#include <numeric>

#include "engine/storage/serializer.h"
#include "engine/ui/joystick.h"
#include "game/behaviours.h"
#include "game/framework/installers.h"
#include "playtest/progress_check.h"
#include "support/folders.h"

namespace Playtest {
namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr glm::ivec2 kScreenSize{540, 960};
/// Seconds after which a mission, or the lack of a joystick, counts as a dead end.
constexpr double kMissionPatience = 900;
constexpr float kControlsPatience = 30;

PlayerData& Player() { return Bootstrap::Instance()->PlayerData(); }

int Sum(const auto& counts) { return std::reduce(counts.begin(), counts.end()); }

uint64_t Hash(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  // The product wraps at 64 bits, as the algorithm wants. The bytes are read as unsigned, so the
  // hash does not depend on whether char is signed.
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace

Playthrough::Playthrough(Options chosen)
    : options(std::move(chosen)),
      content({ShippedContentFolder()}),
      random(options.seed + 1000),
      monkey(options.seed + 2000, options.monkeyFrames, device) {
  RegisterGameBehaviours(content.registry);
  device.screenSize = kScreenSize;
  if (options.shots) photographer.emplace(*options.shots, kScreenSize);
  outerSink = Log::Redirect([this](Log::Level level, const std::string& text) {
    if (level != Log::Level::Error) return;
    ++report.errors;
    outerSink(level, text);
  });
}

// The sink holds a pointer to this object, so it must not stay installed any longer.
Playthrough::~Playthrough() { Log::Redirect(outerSink); }

Report Playthrough::Run() {
  try {
    app.emplace(content, preferences, device, options.seed).Start();
    // Until the opening cutscene ends, the scene still holds both levels.
    const auto levels = FindAllInScene<SceneLevelView>(Hidden::Include);
    for (size_t i = 0; i < levels.size(); ++i) {
      // More levels than kLevelCount make this throw, which ends the run as a failure.
      chainLengths.at(i) = static_cast<int>(levels[i]->object().FindAllInChildren<MissionMono>().size());
    }
    while (!IsOver()) Step();
    // The clock is part of the hash, so two runs agree just when they reach the same state at the
    // same time. It is taken before the tour, whose taps would change the result.
    report.stateHash = Hash(fmt::format("{} {}", Serialize(Player(), TextForm::Binary), device.now));
    if (photographer && report.finished) TourServices();
  } catch (const std::exception& error) {
    report.failure = fmt::format("{}{}", error.what(), Whereabouts());
  }
  // A failed run passes here too. The auto player works on the application's scene, so it has to
  // go first.
  autoPlayer.reset();
  app.reset();
  return report;
}

bool Playthrough::IsOver() const {
  const auto& stop = options.stopAt;
  return report.finished || (stop && autoPlayer && Player().CurrentLevel == stop->level &&
                             report.missions[stop->level] >= stop->mission);
}

void Playthrough::Step() {
  const std::optional<float> monkeyFrame = monkey.Act();
  const float frameTime = monkeyFrame.value_or(kFrameTime);
  // On a frame that the monkey takes, the auto player stays idle, so the two do not steer at once.
  if (autoPlayer && !monkeyFrame) autoPlayer->Act(frameTime);
  device.now += frameTime;
  app->Frame(frameTime);

  // Once both chains are done, the next portal is the last.
  report.finished = autoPlayer && !scene && report.missions == chainLengths;
  if (IsRestartDue()) Restart();
  // This has to follow the test for the finish, which needs the auto player of a scene that is
  // already gone; here that auto player is dropped and the new scene taken up.
  FollowScene();
  FollowMissions(app->time.unscaledDelta);
  CheckHealth();
  if (photographer) photographer->Watch(frameTime);
}

void Playthrough::TourServices() {
  const auto wait = [this](float seconds) {
    for (; seconds > 0; seconds -= kFrameTime) {
      app->Frame(kFrameTime);
      photographer->Watch(kFrameTime);
    }
  };
  const auto tap = [&](std::string_view name) {
    constexpr int kLongestWait = 300;
    const Button& button = app->scene.root().At("Hud").At(name).Get<Button>();
    // Tries once for each second of frames. The first 300 failures are let pass, and the next one
    // throws.
    for (int waited = 0; wait(1), !Hands::Tap(button); ++waited) {
      if (waited == kLongestWait) throw std::runtime_error(fmt::format("{} never came within reach", name));
    }
  };

  for (const char* button : {"SettingsButton", "SettingsButton", "WheelButton", "FreeSpinButton"}) {
    tap(button);
  }
  photographer->Request("wheel spinning", 3);
  tap("BoostOffer");
  photographer->Request("ad", 1);
  photographer->Request("boost", 5);
  // Pictures are taken just while frames run, so this has to outlast the 5 seconds of the last
  // request.
  wait(6);
}

void Playthrough::FollowScene() {
  // The reference is empty once its scene is gone. The next auto player waits until the new scene
  // has reached the Game state, so there is none during a cutscene.
  if (!scene) autoPlayer.reset();
  scene = Bootstrap::Instance();
  if (!autoPlayer && scene->GetCurrentGamestateID() == GameStateID::Game) autoPlayer.emplace();
}

void Playthrough::FollowMissions(float frameTime) {
  const int level = Player().CurrentLevel;
  report.gameSeconds[level] += frameTime;
  missionSeconds += frameTime;
  if (!autoPlayer) return;

  const int mission = Player().CurrentLevelData().CurrentMissionId;
  if (mission > report.missions[level]) {
    if (options.verbose) {
      fmt::print("{}:{:<3}{:6.1f} s  {}\n", level, report.missions[level], missionSeconds, missionName);
    }
    report.missions[level] = mission;
    report.longestMissionSeconds = std::max(report.longestMissionSeconds, std::exchange(missionSeconds, 0));
  }
  const MissionMono* current = autoPlayer->view.missions->CurrentMission();
  // Set after the line above is printed, which still needs the name of the mission just finished.
  missionName = current ? current->object().name : "the way out";
  if (photographer) {
    photographer->Request(fmt::format("mission {}-{} {}", level, mission, missionName), 1.2f,
                          Photographer::Clock::Game);
  }
}

void Playthrough::CheckHealth() const {
  if (report.errors > 0) throw std::runtime_error("an error was logged");
  // A restart does not set this time back, so restarting cannot hide a mission that is stuck.
  if (missionSeconds > kMissionPatience) throw std::runtime_error("no progress");
  if (!autoPlayer) return;
  if (autoPlayer->TimeWithoutControls() > kControlsPatience) {
    throw std::runtime_error("the controls never came back");
  }

  const auto checkStock = [&](Entity holder) {
    if (!autoPlayer->view.pool.Inventory.Has(holder)) return;
    for (const auto& [type, count] : autoPlayer->view.pool.Inventory.Get(holder).Value) {
      if (count < 0) {
        throw std::runtime_error(fmt::format("entity {} has {} {}", holder, count, EnumName(type)));
      }
    }
  };
  checkStock(autoPlayer->view.game.PlayerEntity);
  for (Entity building : autoPlayer->view.buildings) checkStock(building);
}

bool Playthrough::IsRestartDue() {
  // Each mission has its share of the restarts, so that they last the game and every mission can be finished.
  const int share = options.restarts * (Sum(report.missions) + 1) / Sum(chainLengths);
  if (report.finished || report.restarts >= std::min(share, options.restarts)) return false;
  const bool changingLevel = app->LoadProgress() || !scene;
  const bool delicate = changingLevel || !autoPlayer || autoPlayer->TimeWithoutControls() > 0 ||
                        autoPlayer->view.IsBusyInZone() || app->time.scale == 0;
  // Moments such as a level change are short, so they get much better odds than ordinary play;
  // otherwise a restart would seldom fall into one.
  return random.Int(0, changingLevel ? 3 : delicate ? 60 : 700) == 0;
}

void Playthrough::Restart() {
  const Preferences written = preferences;
  autoPlayer.reset();
  app.reset();
  // Every second restart acts as a kill: what was saved while shutting down is undone. This has to
  // come after the application is gone, or its last save would stay.
  if (const bool killed = ++report.restarts % 2 == 0; killed) preferences = written;

  const std::string text = preferences.GetString(PlayerDataInstaller::saveKey);
  // This is what the new application is about to load. Without a save, it is compared with a new
  // game.
  const PlayerData before = text.empty() ? PlayerData() : Deserialize<PlayerData>(text, TextForm::Binary);
  app.emplace(content, preferences, device, options.seed + report.restarts).Start();
  CheckNothingLost(before, Player());
}

std::string Playthrough::Whereabouts() const {
  // The details are read from the running scene, so between scenes the failure stands without
  // them.
  if (!autoPlayer || !scene) return "";
  const Vec3 here = autoPlayer->view.PlayerPosition();
  return fmt::format(", in mission {}:{} \"{}\" at ({:.1f}, {:.1f}), trying to: {}", Player().CurrentLevel,
                     Player().CurrentLevelData().CurrentMissionId, missionName, here.x, here.z,
                     autoPlayer->Purpose());
}

}  // namespace Playtest
