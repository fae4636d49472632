#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/bootstrap.h"

namespace Tolvane::inline Tools {

/// Holds a live record on an object of its own, where a debugger finds it by name.
template <class T>
class DataDrawer : public Behaviour {
 public:
  void SetData(std::shared_ptr<T> value) { data = std::move(value); }
  void Describe(Members& members) override { members("data", data); }

 private:
  std::shared_ptr<T> data;
};

class PlayerDataDrawer final : public DataDrawer<PlayerData> {};
class GameDataDrawer final : public DataDrawer<GameData> {};

/// Gives itself a child with a drawer for each of the two records that the systems share.
class DatasDrawer final : public Behaviour {
 public:
  /// After Bootstrap has made the records.
  int ExecutionOrder() const override { return 600; }

  void OnFirstFrame() override {
    Draw<PlayerDataDrawer, PlayerData>();
    Draw<GameDataDrawer, GameData>();
  }

 private:
  template <class Drawer, class T>
  void Draw() {
    object().AddChild(ClassName(typeid(T))).Add<Drawer>().SetData(Bootstrap::Instance()->FirstItem<T>());
  }
};

enum class EScreenTypes { png, jpg, jpeg };

/// Keeps the settings of a screenshot tool with the scene. It takes no pictures itself.
class Screenshoter final : public Behaviour {
 public:
  int ExecutionOrder() const override { return 10; }

  void Describe(Members& members) override {
    members("screenshotKey", screenshotKey);
    members("targetResolutions", targetResolutions);
    members("screenTypes", screenTypes);
    members("path", path);
  }

 private:
  Key screenshotKey = Key::Space;
  std::vector<glm::ivec2> targetResolutions;
  std::vector<EScreenTypes> screenTypes;
  std::string path;
};

}  // namespace Tolvane::inline Tools
