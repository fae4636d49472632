#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "game/framework/bootstrap.h"

namespace Tolvane {

class IInstaller {
 public:
  /// The lowest goes first.
  virtual int Order() const = 0;
  virtual void Process() = 0;

 protected:
  ~IInstaller() = default;
};

/// A step of Bootstrap's start-up, placed in the scene.
class Installer : public Behaviour, public IInstaller {};

/// Builds the states and their machine from the scene's state objects.
class GameStateInstaller final : public Installer {
 public:
  int Order() const override { return 1; }
  void Process() override;
  void Describe(Members& members) override;

 private:
  std::vector<GameState*> StatesOf(const std::vector<GameStateID>& ids) const;

  bool useArray = false;
  GameStateID firstGameState{};
  std::vector<GameStateID> gameStatesOrder;
  std::shared_ptr<Bootstrap::StateMachine> fsm;
};

/// Loads the saved game, and writes it whenever Bootstrap is asked to save.
class PlayerDataInstaller final : public Installer {
 public:
  static constexpr const char* saveKey = "saveKey";

  int Order() const override { return 2; }
  void Process() override;

 private:
  static PlayerData Load();
  void Save() const;

  std::shared_ptr<PlayerData> data;
};

/// Points the systems' fields at the screens and the shared records.
class InjectionsInstaller final : public Installer {
 public:
  int Order() const override { return 100; }
  void Process() override;
  void Describe(Members& members) override;

 private:
  void Inject();

  std::vector<AnyAsset> additionalInjections;
};

/// Keeps the cameras' horizontal field of view the same on screens of any shape.
class CameraInstaller final : public Installer {
 public:
  int Order() const override { return 1000; }
  void Process() override;
  void Resize();
  void AddCamera(Camera& camera, bool autoResize);

  void Describe(Members& members) override;
  void OnFrame() override;

 private:
  bool Record(Camera& camera);

  bool scaleFOV = false;
  bool allCameras = false;
  bool clampAspectRatio = false;
  std::vector<Ref<Camera>> cameras;
  Vec2 targetResolution{1080, 1920};
  Vec2 screenRatioClamp{0, 1};
  /// Each camera's field of view, or orthographic size, at the target resolution.
  std::vector<std::pair<Ref<Camera>, float>> fovDictionary;
  glm::ivec2 fittedScreen{0};
};

}  // namespace Tolvane
