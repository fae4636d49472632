/*
 * Times whole frames of the game under several loads, and also saving and starting up. The
 * benchmarks start a RunningGame from a prepared save and then drive it through its own methods or
 * the game's singletons. QuietFrame is a check as well: the replaced global operator new at the
 * end counts allocations, and the benchmark fails if its frames make any.
 */
#include <benchmark/benchmark.h>

#include "game/world/base_view.h"
#include "game/world/fabric.h"
#include "running_game.h"
#include "support/folders.h"

namespace {

// One for each thread, so that other threads' allocations do not count against the frame. Its
// constant start value makes it usable by allocations that happen before main.
thread_local size_t allocations = 0;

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
  // Nine more for each one standing make ten times as many. They lie in rows of 100: number 250
  // goes to x 250, z 2.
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
  // About 1800 frames pass uncounted, so that what the start allocates stays out of the sum. The
  // 3000 measured frames add another 50 seconds of play.
  running.Run(30);
  size_t made = 0;
  for (auto _ : state) {
    const size_t before = allocations;
    running.app->Frame(RunningGame::kFrameTime);
    made += allocations - before;
  }
  if (made > 0) state.SkipWithError("a quiet frame allocated");
}

void Save(benchmark::State& state) {
  // Declared before the game, so that the folder is still there when the game shuts down.
  const TemporaryFolder folder;
  RunningGame running(FinishedGameSave(), Preferences(folder.path / "preferences.json"));
  Bootstrap& bootstrap = *Bootstrap::Instance();
  for (auto _ : state) {
    ++bootstrap.PlayerData().PlayerInventory[ResType::STONE];  // an unchanged save is not written
    bootstrap.SaveGame();
  }
}

void StartUp(benchmark::State& state) {
  // Fetched before the loop, because making the save the first time means playing the game up to
  // it.
  const std::string& save = LateMineSave();
  std::optional<RunningGame> running;
  for (auto _ : state) {
    running.emplace(save);
    state.PauseTiming();
    // Taken down while the clock is stopped. Left to the next emplace, the shutdown would be timed
    // too.
    running.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameTenfoldStones)->Unit(benchmark::kMicrosecond);
// Few enough frames to end before the first boost is offered.
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Counts for QuietFrame. Kept from being inlined, where the compiler would see new paired with free.
[[gnu::noinline]] void* operator new(size_t size) {
  // The standard array forms call this one by default, so arrays are counted as well.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size);
}
// Memory from the operators above comes from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
