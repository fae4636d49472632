/*
 * Covers a scene change with a loading screen, saving the game before the load starts.
 */
#include "game/world/level_change.h"

#include "game/framework/bootstrap.h"

namespace {

constexpr int kGameScene = 0;

}  // namespace

void LoadingUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("progressImage", progressImage);
  members("Screen", Screen);
}

void LoadingSceneAsyncSystem::LoadScene() {
  screen->Open();
  loadRoutine = Start(LoadSceneAsync());
}

Routine LoadingSceneAsyncSystem::LoadSceneAsync() {
  while (!screen->Screen->IsActive()) co_await NextFrame();
  Bootstrap::Instance()->SaveGame();
  App().LoadSceneAsync(kGameScene);
  // Ends when there is no progress left to report.
  while (const auto progress = App().LoadProgress()) {
    // Scaled so that the bar is full at kReadyProgress.
    screen->SetProgress(Clamp01(*progress / Application::kReadyProgress));
    co_await NextFrame();
  }
}
