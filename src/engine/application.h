#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace Engine {

class Animator;
class Graphics;
class Physics;
class Ui;

/// In seconds.
struct Time {
  static constexpr float kPhysicsStep = 0.02f;
  /// A longer frame counts as this long, so that a stall does not become a leap.
  static constexpr float kLongestFrame = 0.1f;

  /// Game time that this frame covers; kPhysicsStep during a physics step.
  float delta = 0;
  float unscaledDelta = 0;
  /// Game time since the application started.
  double now = 0;
  /// Takes effect from the next frame.
  float scale = 1;
  /// Stops game time whatever the scale is. Unlike the scale, it lasts through a scene load.
  bool paused = false;
  uint64_t frame = 0;
};

/// One run of the game, from start to quit. There is one at a time, and App() returns it.
class Application {
 public:
  Application(Content& content, Preferences& preferences, Device& device, uint64_t seed);
  /// Quits in order: every behaviour gets its last callbacks.
  ~Application();

  Content& content;
  Preferences& preferences;
  Device& device;
  Input input;
  Time time;
  RandomStream random;
  Scene scene;
  Roster<Animator> animators;

  Graphics& graphics() { return *ownGraphics; }
  Physics& physics() { return *ownPhysics; }
  Ui& ui() { return *ownUi; }

  /// Loads the first scene and runs one frame of no length. If anything in that fails it throws, and the
  /// preferences are left untouched.
  void Start();
  /// Throws when a scene that is due cannot be built, and the old one is then still whole. Throws a
  /// ContentError that a callback met, too, once the scene has quit without writing to the preferences; the
  /// application can then only be destroyed.
  void Frame(float seconds);
  void SetFocus(bool hasFocus);

  /// Replaces the scene before the next frame.
  void LoadScene(int index);
  /// The same, spread over a few frames in which the old scene plays on.
  void LoadSceneAsync(int index);
  /// The progress at which the new scene is ready to take over.
  static constexpr float kReadyProgress = 0.9f;
  /// From 0 to kReadyProgress; none when no load is under way.
  std::optional<float> LoadProgress() const;

  /// The one T of this run, which outlives scene loads. Made on first use.
  template <class T>
  T& State() {
    std::shared_ptr<void>& slot = states[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  /// Logs an exception that ended a callback.
  void ReportFailure(const std::string& where, const std::exception& error);

 private:
  struct SceneLoad {
    std::string path;
    bool spread = false;
    float progress = 0;
    std::unique_ptr<SceneObject> objects;
  };

  void RunFrame(float seconds);
  void AdvanceLoad();
  void RunPhysicsSteps();

  std::unique_ptr<Graphics> ownGraphics;
  std::unique_ptr<Physics> ownPhysics;
  std::unique_ptr<Ui> ownUi;
  std::map<std::type_index, std::shared_ptr<void>> states;
  std::optional<SceneLoad> load;
  float unsimulatedTime = 0;
  int failures = 0;
};

namespace Detail {
inline Application* currentApplication = nullptr;
}

inline Application& App() { return *Detail::currentApplication; }

/// The first behaviour of that class in the scene, or null. Walks the whole scene: not for every frame.
template <class T>
T* FindInScene(Hidden hidden = Hidden::Skip) {
  return App().scene.root().FindInChildren<T>(hidden);
}

/// Like FindInScene(), but throws when there is none.
template <class T>
T& GetInScene(Hidden hidden = Hidden::Skip) {
  return SceneObject::Required(FindInScene<T>(hidden));
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Hidden hidden = Hidden::Skip) {
  return App().scene.root().FindAllInChildren<T>(hidden);
}

}  // namespace Engine
