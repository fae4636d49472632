#pragma once

#include <vector>

#include "game/prelude.h"

namespace Source::Scripts::inline View {

/// The root behaviour of every object that becomes an entity.
class BaseView : public Behaviour {
 public:
  /// 0 until the object is converted. The player is the first entity, so it keeps 0.
  Ecs::Entity Entity = 0;

  /// Destroys the object, and its health bar, wherever that hangs.
  virtual void Die();
  void ToggleRespawnable(bool active) { object().SetActive(active); }
};

/// The entity of the nearest BaseView on `object` or above it. Throws when there is none.
Entity EntityOf(const SceneObject& object);

/// Where a carried artefact sits.
class Backpack final : public Behaviour {
 public:
  Ref<SceneObject> ArtefactGO;

  bool IsCarryingArtefact() const { return static_cast<bool>(ArtefactGO); }
  void DeleteArt();
};

class PlayerView final : public BaseView {
 public:
  /// One model for each stored level. The picks share a parent, and so do the staffs.
  std::vector<Ref<SceneObject>> Picks, Staffs;
  Ref<View::Backpack> Backpack;
  Ref<SceneObject> UpVFX;
  /// Where icons rise from, above the player's head.
  Ref<SceneObject> Canvas;

  void SetPick(int level);
  void SetStaff(int level);
  /// Puts the staff in the player's hand, or the pickaxe.
  void ToggleStaff(bool toggle);
  void PlayUpgradeEffect() { UpVFX->SetActive(true); }

  void Describe(Members& members) override;
};

/// The root of one level's objects.
class SceneLevelView final : public Behaviour {
 public:
  /// Where the player starts.
  Ref<SceneObject> PlayerSP;

  void Describe(Members& members) override { members("PlayerSP", PlayerSP); }
};

}  // namespace Source::Scripts::inline View
