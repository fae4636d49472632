#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/application.h"
#include "support/recording_device.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "which is " << glm::distance(arg, expected) << " away";
  return glm::distance(arg, expected) <= tolerance;
}

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

/// Runs a scene frame by frame on the real engine, without a window. An error in the log fails the test,
/// unless TakeErrors() has claimed it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Starts the application on a scene written as JSON.
  void Start(std::string_view sceneJson = "{}");
  /// Starts it, or starts it again after quitting in order, on the scene of `content.settings`.
  void Restart();

  void RunFrames(int count = 1);
  void Run(float seconds);
  /// False if `seconds` pass first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Presses and lets go where a UI object is on the screen, over two frames.
  void Tap(const SceneObject& target);

  /// By a path of names, as in content.
  SceneObject& At(std::string_view path) { return app->scene.root().At(path); }
  template <class T>
  T& At(std::string_view path) {
    return At(path).Get<T>();
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  /// Runs between making the application and loading its scene.
  virtual void BeforeStart() {}

  float frameTime = 1.0f / 60;
  uint64_t seed = 1;
  /// Every line that is not an error.
  std::vector<std::string> log;
  Content content;
  Preferences preferences;
  RecordingDevice device;
  std::optional<Application> app;

 private:
  std::vector<std::string> errors;
  Log::Sink outerSink;
  int sceneCount = 0;
};
