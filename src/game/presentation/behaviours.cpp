/*
 * Hands the presentation classes to the Registry in groups: views, screens with their items,
 * pointers and arrows, then the systems that update the UI.
 */
#include "game/behaviours.h"
#include "game/presentation/animation_view.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/presentation/fading_views.h"
#include "game/presentation/feedback_views.h"
#include "game/presentation/hp_bar.h"
#include "game/presentation/hud_systems.h"
#include "game/presentation/pointers.h"
#include "game/presentation/shop_screen.h"
#include "game/presentation/side_arrows.h"

// A new class needs its header included above and a place in one of these lists. Derived classes
// have entries of their own, beside that of a base such as FadingUIView.
void RegisterPresentation(Registry& registry) {
  registry.Add<AnimationView, ItemAnimShowerView, HpBarUIView, HpBarWithNumberUIView, FadingUIView,
               FadingNumberUIView, FadingUpUIView, LevelRequiredView, ModelView, ModelChangerView,
               PulsingView, CameraLookAt, CameraSwitcherView>();
  registry.Add<ResourcesUIScreen, PickaxeUIScreen, BombUIScreen, MissionsUIScreen, CongratulationsUIScreen,
               SettingsUIScreen, ShopUIScreen, UpgradesUIItem, BuyUIItem, ArrowsUIScreen>();
  registry.Add<TutorialPointerView, TutorialUIPointerView, SideArrowView>();
  registry.Add<UpdateUISystem, UpdatePickaxeLevelUISystem, UpdateArrowUISystem>();
}
