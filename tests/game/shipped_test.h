#pragma once

#include "engine/content/object_builder.h"
#include "engine/storage/serializer.h"
#include "game/behaviours.h"
#include "game/framework/bootstrap.h"
#include "game/framework/installers.h"
#include "game/framework/reflection_extensions.h"
#include "game/progression/mission_chain.h"
#include "game/world/authoring_views.h"
#include "game/world/building_views.h"
#include "game/world/entity_views.h"
#include "support/engine_test.h"

using ReflectionExtensions::FetchField;

/// The game as it ships. The systems trust their content, so only these tests hold it to their
/// rules.
class ShippedTest : public EngineTest {
 protected:
  ShippedTest() {
    RegisterGameBehaviours(content.registry);
    written = BuildObjects(content.Open(content.settings.scenes.at(0)));
  }

  /// Starts a new game in that level, just after its cutscene.
  void Play(int levelIndex = 0) {
    PlayerData save;
    save.LevelPlayerDatas.resize(PlayerData::kLevelCount);
    save.CurrentLevel = levelIndex;
    save.CurrentLevelData().StartCut = true;
    preferences.SetString(PlayerDataInstaller::saveKey, Serialize(save, TextForm::Binary));
    Restart();
    RunFrames(2);
  }

  const GameConfig& config() const { return *Written<Bootstrap>().config; }
  static GameData& game() { return Bootstrap::Instance()->GameData(); }

  template <class T>
  static std::vector<Ref<T>> AllIn(const SceneObject& root) {
    return root.FindAllInChildren<T>(Hidden::Include);
  }
  template <class T>
  T& Written() const {
    return *AllIn<T>(*written).at(0);
  }
  std::vector<Ref<SceneObject>> WrittenLevels() const {
    return FetchField<std::vector<Ref<SceneObject>>>(Written<NewMissionsSystem>(), "levels");
  }

  static bool IsUnder(const SceneObject* object, const SceneObject& root) {
    return object && (object == &root || IsUnder(object->parent(), root));
  }

  /// Fails with the object's path and the rule. Returns `holds`.
  static bool Require(bool holds, const SceneObject& object, std::string_view rule) {
    if (!holds) ADD_FAILURE() << object.Path() << ": " << rule;
    return holds;
  }
  static bool Require(bool holds, const Behaviour& view, std::string_view rule) {
    return Require(holds, view.object(), rule);
  }

  /// A copy of the scene, which never runs: it keeps both levels, and the views that loading removes.
  std::unique_ptr<SceneObject> written;
};

/// Runs once for each level.
class ShippedLevelTest : public ShippedTest, public testing::WithParamInterface<int> {
 protected:
  ShippedLevelTest() : level(*WrittenLevels().at(GetParam())) {}

  /// The level's first building of that type, or null.
  const BuildingView* BuildingOf(BuildingType type) const {
    for (const Ref<BuildingView> building : AllIn<BuildingView>(level)) {
      if (building->BuildingType == type) return building.Get();
    }
    return nullptr;
  }

  /// As written.
  const SceneObject& level;
};
