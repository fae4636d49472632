/*
 * Puts the game on top of EngineTest: the constructor reads the balance fixture over the
 * configuration and prepares `save`, and StartLevel writes that save to the preferences before it
 * starts the stage scene. Steer and WalkTo then play through pointer events, as a finger would.
 */
#include "support/game_test.h"

#include "engine/storage/serializer.h"
#include "game/behaviours.h"
#include "game/framework/installers.h"
#include "game/world/base_view.h"

namespace {

GameConfig& LoadConfig(Content& content) {
  RegisterGameBehaviours(content.registry);
  auto& config = const_cast<GameConfig&>(content.Load<GameConfig>("config/game"));
  Read(Reader(content.Open("fixtures/balance")), config);
  return config;
}

}  // namespace

GameTest::GameTest() : config(LoadConfig(content)) {
  save.PlayerInventory = AllZero<ResType>();
  save.Ups = AllZero<UpType>();
  save.LevelPlayerDatas.resize(PlayerData::kLevelCount);
}

void GameTest::StartLevel(std::string_view objects, std::string_view overrides) {
  // Ends the old application before the save is written, so that nothing it stores on the way out
  // can replace it.
  app.reset();
  fingerIsDown = false;
  preferences.SetString(PlayerDataInstaller::saveKey, Serialize(save, TextForm::Binary));
  Start(fmt::format(
      R"({{"template": "fixtures/stage", "overrides": {{"Level0": {{"children": [{}]}} {} {} }}}})", objects,
      overrides.empty() ? "" : ",", overrides));
  RunFrames(2);
}

void GameTest::RestartAfterKill() {
  // Kept aside and put back, to undo whatever the application writes while it is destroyed.
  const Preferences written = preferences;
  app.reset();
  preferences = written;
  Restart();
}

void GameTest::Steer(Vec2 direction) {
  using Phase = PointerEvent::Phase;
  constexpr int kFinger = 1;
  const Vec2 touch = Vec2(device.screenSize) * Vec2(0.5f, 0.3f);
  const bool wasDown = std::exchange(fingerIsDown, direction != Vec2(0));
  // The old touch is lifted first, so a call with a direction starts a new press and drag from the
  // same point.
  if (wasDown) app->input.AddPointerEvent({Phase::Up, kFinger, touch});
  if (!fingerIsDown) return;
  app->input.AddPointerEvent({Phase::Down, kFinger, touch});
  app->input.AddPointerEvent({Phase::Move, kFinger, touch + glm::normalize(direction) * 100.0f});
}

bool GameTest::WalkTo(Vec3 point, float seconds) {
  const bool arrived = RunUntil(
      [&] {
        // The height counts in the distance but cannot be steered, so `point` has to lie at about
        // the player's height.
        const Vec3 way = point - At("Player").position();
        if (glm::length(way) < 0.2f) return true;
        Steer({way.x, way.z});
        return false;
      },
      seconds);
  Steer({});
  RunFrames(3);
  return arrived;
}

Entity GameTest::EntityAt(std::string_view path) { return At<BaseView>(path).Entity; }

PlayerData GameTest::Stored() const {
  return Deserialize<PlayerData>(preferences.GetString(PlayerDataInstaller::saveKey), TextForm::Binary);
}
