#include <benchmark/benchmark.h>

#include "engine/graphics/virtual_camera.h"
#include "engine/storage/serializer.h"
#include "game/world/base_view.h"
#include "game/world/fabric.h"
#include "host/gl.h"
#include "host/screen.h"
#include "running_game.h"
#include "support/folders.h"

namespace {

thread_local size_t allocations = 0;

std::string FreshLevelSave(int level) {
  PlayerData save;
  save.CurrentLevel = level;
  save.LevelPlayerDatas.resize(PlayerData::kLevelCount, {.StartCut = true});
  return Serialize(save, TextForm::Binary);
}

void RunFrames(benchmark::State& state, RunningGame& running) {
  running.EnterTheCrowd();
  for (auto _ : state) running.RunRound();
}

void Frame(benchmark::State& state) {
  RunningGame running(LateMineSave());
  RunFrames(state, running);
}

void FrameTenfoldStones(benchmark::State& state) {
  constexpr int kRowLength = 100;
  constexpr Vec3 kOutOfTheWay{200, 0, 0};
  RunningGame running(LateMineSave());
  const Template deposit = running.content.LoadTemplate("templates/deposit");
  const int standing = running.game().World->Filter<Lootable, Hp>(Without<MaxSpeed>()).Count();
  for (int i = 0; i < 9 * standing; ++i) {
    const Vec3 place = kOutOfTheWay + Vec3(i % kRowLength, 0, i / kRowLength);
    running.game().Fabric->InitView(Instantiate(deposit, place).Get<BaseView>());
  }
  state.counters["deposits"] = 10 * standing;
  RunFrames(state, running);
}

/// A frame in which nothing happens must not allocate.
void QuietFrame(benchmark::State& state) {
  RunningGame running(FreshLevelSave(0));
  running.Run(30);
  size_t made = 0;
  for (auto _ : state) {
    const size_t before = allocations;
    running.app->Frame(RunningGame::kFrameTime);
    made += allocations - before;
  }
  if (made > 0) state.SkipWithError("a quiet frame allocated");
}

/// Draws the view with the most triangles of those round the level's buildings and enemies.
void DrawBusiestView(benchmark::State& state, const std::string& save) {
  Host::Screen screen(RunningGame::kScreenSize);
  RunningGame running(save);
  const Pools& pool = *running.game().Pools;
  std::vector<Vec3> places;
  for (Entity entity : running.game().World->Filter<Building>()) places.push_back(pool.ObjectOf(entity).position());
  for (Entity entity : running.game().World->Filter<SpawnPosition>()) places.push_back(pool.SpawnPosition.Get(entity).Value);

  VirtualCamera& camera = running.app->scene.root().At("PlayerCamera").Get<VirtualCamera>();
  SceneObject& mark = running.app->scene.root().AddChild();
  camera.follow = camera.lookAt = mark;
  const auto lookAt = [&](Vec3 place) {
    mark.SetPosition(place);
    running.Run(1);
    return screen.Draw(*running.app);
  };
  std::vector<std::pair<int, Vec3>> views;
  for (const Vec3 place : places) views.emplace_back(lookAt(place).triangles, place);
  const Host::DrawCounts counts = lookAt(std::ranges::max(views, {}, &std::pair<int, Vec3>::first).second);
  glFinish();

  for (auto _ : state) {
    screen.Draw(*running.app);
    glFinish();
  }
  state.counters["calls"] = counts.calls;
  state.counters["triangles"] = counts.triangles;
}

void Draw(benchmark::State& state) { DrawBusiestView(state, LateMineSave()); }

void DrawForest(benchmark::State& state) { DrawBusiestView(state, FreshLevelSave(1)); }

void Save(benchmark::State& state) {
  const TemporaryFolder folder;
  RunningGame running(FinishedGameSave(), Preferences(folder.path / "preferences.json"));
  Bootstrap& bootstrap = *Bootstrap::Instance();
  for (auto _ : state) {
    ++bootstrap.PlayerData().PlayerInventory[ResType::STONE];  // an unchanged save is not written
    bootstrap.SaveGame();
  }
}

void StartUp(benchmark::State& state) {
  const std::string& save = LateMineSave();
  std::optional<RunningGame> running;
  for (auto _ : state) {
    running.emplace(save);
    state.PauseTiming();
    running.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameTenfoldStones)->Unit(benchmark::kMicrosecond);
// Few enough frames to end before the first boost is offered.
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(Draw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawForest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Counts for QuietFrame. Kept from being inlined, where the compiler would see new paired with free.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
