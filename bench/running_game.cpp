/*
 * Makes the saves that the benchmarks start from, and runs the game on them frame by frame. Two of
 * the saves come from an automatic playthrough and are kept for the life of the process; the fresh
 * one is written straight from a PlayerData. RunningGame stores the save in its preferences before
 * the application starts, so the game loads it as its own. Only one can live at a time, since
 * Application refuses a second.
 */
#include "running_game.h"

#include "engine/storage/serializer.h"
#include "game/behaviours.h"
#include "game/framework/installers.h"
#include "playtest/playthrough.h"
#include "support/folders.h"

namespace {

// Without a milestone the playthrough is given no place to stop early. A failure is thrown, which
// leaves the caller's static unset, so that the next call plays again.
std::string PlayTo(std::optional<Playtest::Milestone> milestone) {
  Playtest::Playthrough playthrough({.stopAt = milestone});
  if (const auto report = playthrough.Run(); !report.failure.empty()) {
    throw std::runtime_error(report.failure);
  }
  return playthrough.preferences.GetString(PlayerDataInstaller::saveKey);
}

}  // namespace

const std::string& LateMineSave() {
  // Every helper has been hired by then.
  static const std::string save = PlayTo(Playtest::Milestone{0, 35});
  return save;
}

const std::string& FinishedGameSave() {
  static const std::string save = PlayTo({});
  return save;
}

std::string FreshLevelSave(int level) {
  PlayerData save;
  save.CurrentLevel = level;
  save.LevelPlayerDatas.resize(PlayerData::kLevelCount, {.StartCut = true});
  return Serialize(save, TextForm::Binary);
}

RunningGame::RunningGame(const std::string& save, Preferences store)
    : content({ShippedContentFolder()}), preferences(std::move(store)) {
  // Redirected before anything is loaded, so that errors in loading are printed too. Messages of
  // other levels are dropped.
  outerSink = Log::Redirect([](Log::Level level, const std::string& text) {
    if (level == Log::Level::Error) fmt::print("ERROR OCCURRED: {}\n", text);
  });
  RegisterGameBehaviours(content.registry);
  device.screenSize = kScreenSize;
  preferences.SetString(PlayerDataInstaller::saveKey, save);
  // The fixed seed gives the game's random numbers the same start in each run.
  app.emplace(content, preferences, device, 1).Start();
  app->Frame(kFrameTime);
}

RunningGame::~RunningGame() {
  // The application goes first, so that what its shutdown logs still reaches the sink set here.
  app.reset();
  Log::Redirect(outerSink);
}

void RunningGame::Run(float seconds) {
  for (float time = 0; time < seconds; time += kFrameTime) app->Frame(kFrameTime);
}

void RunningGame::EnterTheCrowd() {
  constexpr float kNear = 6;
  Pools& pool = *game().Pools;
  std::vector<Vec3> places;
  for (Entity mover : game().World->Filter<MaxSpeed>()) places.push_back(pool.ObjectOf(mover).position());
  // Scores each place by how many movers, itself included, stand less than 6 from it, and takes
  // the highest. This compares every pair, which is fine for a single call before the timing.
  const Vec3 busiest = std::ranges::max(places, {}, [&](Vec3 place) {
    return std::ranges::count_if(places, [&](Vec3 other) { return glm::distance(place, other) < kNear; });
  });
  pool.ObjectOf(game().PlayerEntity).SetPosition(busiest);
  // Nobody dies, so the crowd stays.
  for (Entity fighter : game().World->Filter<Hp, MaxSpeed>()) GetOrCreateRef(pool.InvincibleTag, fighter);
  Run(2);
}

void RunningGame::RunRound() {
  constexpr Key kRound[] = {Key::Up, Key::Right, Key::Down, Key::Left};
  constexpr int kFramesASide = 20;
  // Holds one key for 20 frames and releases the other three: frames 0 to 19 Up, 20 to 39 Right,
  // and round again after 80.
  for (const Key key : kRound) app->input.SetKey(key, key == kRound[app->time.frame / kFramesASide % 4]);
  app->Frame(kFrameTime);
}
