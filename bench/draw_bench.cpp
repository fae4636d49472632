// Finished pictures, the interface included, on whatever OpenGL the machine has.

#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/graphics/virtual_camera.h"
#include "game/world/pools.h"
#include "host/gl.h"
#include "host/screen.h"
#include "running_game.h"

namespace {

// Draws one unchanging moment of the game again and again, since no frame of the game runs in the
// loop. The first picture, outside the timing, supplies the counts and takes any one-time work
// with it.
void DrawFrames(benchmark::State& state, Host::Screen& screen, RunningGame& running) {
  const Host::DrawCounts counts = screen.Draw(*running.app);
  glFinish();
  for (auto _ : state) {
    screen.Draw(*running.app);
    // Waits until OpenGL has carried out the commands; otherwise little more than handing them
    // over would be timed.
    glFinish();
  }
  state.counters["calls"] = counts.calls;
  state.counters["triangles"] = counts.triangles;
}

// Adds a new mark under the root at each call and leaves it there. The second of play that
// follows, about 60 frames, lets the camera act on its new target before the caller draws.
void LookAt(RunningGame& running, Vec3 place) {
  SceneObject& root = running.app->scene.root();
  SceneObject& mark = root.AddChild();
  mark.SetPosition(place);
  auto& camera = root.At("PlayerCamera").Get<VirtualCamera>();
  camera.follow = camera.lookAt = mark;
  running.Run(1);
}

/// The view with the most triangles of those round the level's buildings, enemies and helpers.
void DrawBusiestView(benchmark::State& state, const std::string& save) {
  Host::Screen screen(RunningGame::kScreenSize);
  RunningGame running(save);
  Ecs::World& world = *running.game().World;
  // The places are gathered before the first LookAt, because that runs the game, and entities move
  // or vanish meanwhile.
  std::vector<std::pair<int, Vec3>> views;
  for (const Ecs::Filter filter : {world.Filter<Building>(), world.Filter<MaxSpeed>()}) {
    for (Entity entity : filter) views.emplace_back(0, running.game().Pools->ObjectOf(entity).position());
  }
  for (auto& [triangles, place] : views) {
    LookAt(running, place);
    triangles = screen.Draw(*running.app).triangles;
  }
  // The loop ends on the last view, so the camera has to be sent back to the best one.
  LookAt(running, std::ranges::max(views, {}, &std::pair<int, Vec3>::first).second);
  DrawFrames(state, screen, running);
}

void Draw(benchmark::State& state) { DrawBusiestView(state, LateMineSave()); }

void DrawForest(benchmark::State& state) { DrawBusiestView(state, FreshLevelSave(1)); }

/// 300 rocks and 20 running orcs, all in view, on a bare floor.
void DrawCrowd(benchmark::State& state) {
  constexpr Vec3 kFarAway{500, 0, 0};
  constexpr int kColumns = 15, kRows = 20;
  constexpr float kSpacing = 0.6f;
  Host::Screen screen(RunningGame::kScreenSize);
  RunningGame running(FreshLevelSave(0));
  running.content.Add("floor",
                      R"({"shapes": [{"box": [60, 1, 60], "at": [0, -0.5, 0], "color": "#c89858"}]})");
  Instantiate(running.content.LoadTemplate("floor"), kFarAway);
  for (int row = 0; row < kRows; ++row) {
    // Centres the grid on kFarAway. Columns 0 to 14 become -7 to 7, so x runs from -4.2 to 4.2
    // about it, and rows 0 to 19 put z between -6 and 5.4.
    const auto place = [&](int column) {
      return kFarAway + Vec3(column - kColumns / 2, 0, row - kRows / 2) * kSpacing;
    };
    for (int column = 0; column < kColumns; ++column) {
      Instantiate(running.content.LoadTemplate("models/deposits/stone_1"), place(column))
          .SetLocalScale(Vec3(kSpacing));
    }
    // One orc a row, four columns further on each time and wrapped at 15: columns 0, 4, 8, 12, 1
    // and so on.
    Instantiate(running.content.LoadTemplate("models/characters/orc"), place(row * 4 % kColumns))
        .Get<Animator>()
        .Play("Run");
  }
  LookAt(running, kFarAway);
  running.Run(2);
  DrawFrames(state, screen, running);
}

// Real time, since waiting for the graphics hardware need not show up as processor time.
BENCHMARK(Draw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawForest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawCrowd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
