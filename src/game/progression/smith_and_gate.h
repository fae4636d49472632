#pragma once

#include "game/framework/game_system.h"
#include "game/presentation/animation_view.h"
#include "game/world/counter_ui_view.h"

namespace Source::Scripts::inline System::inline CutScene {

/// Has the smith hand over the first pickaxe, when a swing near him is refused. Runs after
/// CheckLevelMatchSystem.
class BlacksmithCutsceneSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;
  void Describe(Members& members) override;

 private:
  void StartHandOver();
  void LootAnimation(SceneObject& from, SceneObject& to, Ref<ItemAnimShowerView> plShowerView);
  void ShowPlayer();

  /// The smith himself, with his ItemAnimShowerView.
  Ref<SceneObject> smithTr;
  Ref<SceneObject> smithBuildTr;
  /// Units from the smith's building.
  int triggerRange = 0;
  Template itemTemplate;

  Ecs::Filter filter;
  Ref<ItemAnimShowerView> playerItemShower;
  Subscription playerShowEnded{};
  /// PlayerData::SmithCut is set only with the pickaxe, so that a quit half way through cannot lose it.
  bool started = false;
};

/// The gate. The first touch after a load shows the smith, who sells the key from then on; a touch with the
/// key opens it for good.
class DoorOpenSequenceSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;
  void Describe(Members& members) override;

 private:
  bool HasKey() const { return player->PlayerInventory[ResType::KEY] > 0; }
  Ref<SceneObject> FindUpgraderPosByType(BuildingType type) const;
  void Touch();
  void SetCounters();
  void OpenWay(std::string_view animation);

  /// Shown with the key, and without it, where it gives the price. Each counter has a holder of its own.
  Ref<CounterUIView> counterToDeactivate, counterToActivate;
  Ref<CounterUIView> doorCounter;
  Ref<SceneObject> doorCollider, portal;
  Ref<Animator> gatesAnimator;

  Ecs::Filter filterDoorTouch;
};

}  // namespace Source::Scripts::inline System::inline CutScene
