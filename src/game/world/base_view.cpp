/*
 * Switches the player's tool models and tears down an entity's object. Each tool has a list of
 * models, of which SetPick or SetStaff leaves at most one active, while the parent above each list
 * decides which tool is in hand.
 */
#include "game/world/base_view.h"

#include "game/presentation/hp_bar.h"
#include "game/world/entity_views.h"

namespace Source::Scripts::inline View {
namespace {

// An index outside the list matches no model and so hides them all.
void ShowOnly(const std::vector<Ref<SceneObject>>& models, int index) {
  for (int i = 0; i < std::ssize(models); ++i) models[i]->SetActive(i == index);
}

}  // namespace

void BaseView::Die() {
  if (const auto* bar = object().FindInChildren<HpBarView>()) bar->HpBarUIView->object().Destroy();
  object().Destroy();
}

Entity EntityOf(const SceneObject& object) {
  return SceneObject::Required(object.FindInParents<BaseView>()).Entity;
}

void Backpack::DeleteArt() {
  if (ArtefactGO) ArtefactGO->Destroy();
  // Cleared at once, so that IsCarryingArtefact turns false and a second call does nothing.
  ArtefactGO = {};
}

void PlayerView::SetPick(int level) { ShowOnly(Picks, level); }

void PlayerView::SetStaff(int level) { ShowOnly(Staffs, level); }

void PlayerView::ToggleStaff(bool toggle) {
  // Only the parents are switched, so the chosen level's model stays chosen while its tool is
  // away. Both lists need at least one model.
  ParentOf(*Staffs.at(0)).SetActive(toggle);
  ParentOf(*Picks.at(0)).SetActive(!toggle);
}

void PlayerView::Describe(Members& members) {
  members("Picks", Picks);
  members("Staffs", Staffs);
  members("Backpack", Backpack);
  members("UpVFX", UpVFX);
  members("Canvas", Canvas);
}

}  // namespace Source::Scripts::inline View
