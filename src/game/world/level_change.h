#pragma once

#include "game/framework/game_system.h"
#include "game/framework/ui_screen.h"

namespace Source::Scripts::inline UI {

class LoadingUIScreen final : public UIScreen {
 public:
  /// Active while the screen shows.
  Ref<SceneObject> Screen;

  void SetProgress(float p) { progressImage->fillAmount = p; }

  void Describe(Members& members) override;

 private:
  Ref<Image> progressImage;
};

}  // namespace Source::Scripts::inline UI

namespace Source::Scripts::inline System::inline Util {

/// Changes level by saving and reloading the scene. Bootstrap stores GameData::LevelToInit as the old scene
/// ends, and the new one builds itself from that save.
class LoadingSceneAsyncSystem final : public GameSystemWithScreen<LoadingUIScreen> {
 public:
  void OnInit() override { filter = eventWorld().Filter<LoadSceneAsyncEvent>(); }
  void OnUpdate() override {
    if (!filter.IsEmpty() && !loadRoutine) LoadScene();
  }

 private:
  void LoadScene();
  Routine LoadSceneAsync();

  Ecs::Filter filter;
  RoutineHandle loadRoutine;
};

}  // namespace Source::Scripts::inline System::inline Util
