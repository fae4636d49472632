#pragma once

#include <vector>

#include "game/framework/game_state.h"

namespace Tolvane {

class IUIScreen {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;

 protected:
  ~IUIScreen() = default;
};

/// Shows and hides one object, by default its first child, as the game's states come and go.
class UIScreen : public Behaviour, public IUIScreen {
 public:
  void Open() override;
  void Close() override;
  /// Once, when the scene starts: the place to hook the screen's own controls.
  virtual void Subscribe() {}

  void Describe(Members& members) override;
  void OnCreate() override;

 private:
  friend class UIManager;

  void TryOpenWithState(GameStateID id);

  bool shouldOpenWithState = false;
  bool getScreenFromChild = true;
  Ref<SceneObject> screen;
  std::vector<GameStateID> statesToOpenWith;
  /// Notes for the designer. The two lists apply whatever these say.
  bool hideElementsOnOpen = false, showElementsOnHide = false;
  std::vector<Ref<SceneObject>> elementsToHideOnOpen, elementsToShowOnHide;
};

/// Offers the scene's screens for injection, closes them as a state is left, and opens the next one's.
class UIManager final : public Behaviour {
 public:
  static void CloseAllScreens();
  // By exact class. These two pass over a class that the scene lacks; GetUIScreen() throws.
  static void OpenScreen(std::type_index type);
  static void CloseScreen(std::type_index type);

  template <std::derived_from<UIScreen> T>
  static T& GetUIScreen() {
    return SceneObject::Required(static_cast<T*>(Find(typeid(T))));
  }

  void OnFirstFrame() override;

 private:
  struct Screens {
    std::vector<Ref<UIScreen>> uiScreens;
    std::map<std::type_index, Ref<UIScreen>> uiScreensByType;
  };

  static UIScreen* Find(std::type_index type);
  static void TryOpenScreenWithState(GameStateID id);
};

}  // namespace Tolvane
