/*
 * Drives an Application by hand: Start registers a scene and Restart builds the application on it,
 * after which each frame moves the device's clock and the application by the same frameTime. The
 * log is redirected into the fixture for as long as it lives.
 */
#include "support/engine_test.h"

#include "support/folders.h"

EngineTest::EngineTest() : content({TestContentFolder(), ShippedContentFolder()}) {
  outerSink = Log::Redirect([this](Log::Level level, const std::string& text) {
    (level == Log::Level::Error ? errors : log).push_back(text);
  });
}

EngineTest::~EngineTest() {
  // Goes first, so that errors logged while the application shuts down still reach `errors` and
  // count in the check below.
  app.reset();
  Log::Redirect(outerSink);
  EXPECT_THAT(errors, IsEmpty());
}

void EngineTest::Start(std::string_view sceneJson) {
  const std::string path = fmt::format("scene{}", ++sceneCount);
  content.Add(path, sceneJson);
  content.settings.scenes = {path};
  Restart();
}

void EngineTest::Restart() {
  app.emplace(content, preferences, device, seed);
  BeforeStart();
  app->Start();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    device.now += frameTime;
    app->Frame(frameTime);
  }
}

// Rounded, since a quotient such as 29.99 would otherwise lose a frame.
void EngineTest::Run(float seconds) { RunFrames(static_cast<int>(std::round(seconds / frameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (float time = 0; !condition(); time += frameTime) {
    if (time > seconds) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::Tap(const SceneObject& target) {
  constexpr int kFinger = 7;
  const Vec2 position = target.position();
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    app->input.AddPointerEvent({phase, kFinger, position});
    RunFrames();
  }
}
