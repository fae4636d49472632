/*
 * Ties the scene's screens to the game's states. On the first frame UIManager gathers them into
 * state held by the application, which its static methods read, and subscribes to Bootstrap's
 * events. From then on, leaving a state closes every screen and entering one opens those that list
 * it.
 */
#include "game/framework/ui_screen.h"

#include <algorithm>

#include "game/framework/bootstrap.h"

namespace Tolvane {

void UIScreen::OnCreate() {
  if (getScreenFromChild) screen = object().Child(0);
}

// Close() does not undo the hiding: an element comes back only if it is in elementsToShowOnHide
// too.
void UIScreen::Open() {
  for (const Ref<SceneObject> element : elementsToHideOnOpen) element->SetActive(false);
  screen->SetActive(true);
}

void UIScreen::Close() {
  for (const Ref<SceneObject> element : elementsToShowOnHide) element->SetActive(true);
  screen->SetActive(false);
}

void UIScreen::TryOpenWithState(GameStateID id) {
  if (shouldOpenWithState && std::ranges::count(statesToOpenWith, id) > 0) Open();
}

void UIScreen::Describe(Members& members) {
  members("shouldOpenWithState", shouldOpenWithState);
  members("getScreenFromChild", getScreenFromChild);
  members("screen", screen);
  members("statesToOpenWith", statesToOpenWith);
  members("hideElementsOnOpen", hideElementsOnOpen);
  members("showElementsOnHide", showElementsOnHide);
  members("elementsToHideOnOpen", elementsToHideOnOpen);
  members("elementsToShowOnHide", elementsToShowOnHide);
}

void UIManager::OnFirstFrame() {
  // Assigned as a whole, which drops any screens held from before.
  Screens& screens = App().State<Screens>() = {FindAllInScene<UIScreen>()};
  std::vector<Ref<UIScreen>> subclassed;
  for (const Ref<UIScreen> ref : screens.uiScreens) {
    const UIScreen& screen = *ref;
    // Plain screens may occur many times, so they get no entry by type and open by state or by
    // direct call.
    if (typeid(screen) == typeid(UIScreen)) continue;
    if (!screens.uiScreensByType.emplace(typeid(screen), ref).second) {
      throw std::runtime_error("the scene has a second " + ClassName(typeid(screen)));
    }
    subclassed.push_back(ref);
  }

  Bootstrap& bootstrap = *Bootstrap::Instance();
  // A separate loop, so that a duplicate class throws before any screen is offered or subscribed.
  for (const Ref<UIScreen> screen : subclassed) {
    bootstrap.itemsToInject.push_back(Borrowed(*screen));
    screen->Subscribe();
  }
  bootstrap.StateEnterEvent.Add(TryOpenScreenWithState);
  bootstrap.StateExitEvent.Add([](GameStateID) { CloseAllScreens(); });
  // This also shows each screen's elementsToShowOnHide, though none has been opened by the manager
  // yet.
  CloseAllScreens();
}

void UIManager::CloseAllScreens() {
  for (const Ref<UIScreen> screen : App().State<Screens>().uiScreens) screen->Close();
}

void UIManager::TryOpenScreenWithState(GameStateID id) {
  for (const Ref<UIScreen> screen : App().State<Screens>().uiScreens) screen->TryOpenWithState(id);
}

void UIManager::OpenScreen(std::type_index type) {
  if (UIScreen* screen = Find(type)) screen->Open();
}

void UIManager::CloseScreen(std::type_index type) {
  if (UIScreen* screen = Find(type)) screen->Close();
}

UIScreen* UIManager::Find(std::type_index type) {
  const auto& byType = App().State<Screens>().uiScreensByType;
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second.Get();
}

}  // namespace Tolvane
