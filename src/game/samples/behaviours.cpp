/*
 * Enters the sample assets, systems, behaviours and tutorial steps in the registry. The steps have
 * to be here because the tutorial reader finds a step's class by name in that registry.
 */
#include "game/behaviours.h"

#include "game/samples/animator_movement_character.h"
#include "game/samples/dog_control_script.h"
#include "game/samples/items_demo.h"
#include "game/samples/pos_checker.h"
#include "game/samples/settings_ui.h"
#include "game/samples/test_steps.h"

void RegisterSamples(Registry& registry) {
  registry
      .Add<ItemConfig, ItemLoadingSystem, Snippets::Items::Demo::ItemsDemo, Snippets::Settings::SettingsUI>();
  registry.Add<Snippets::Tutorial::TutorialNode, Snippets::Tutorial::TutorialSystem, TestStep1, TestStep2,
               TestStep3>();
  registry.Add<AnimatorMovementCharacter, Sample::DogControlScript, PosChecker>();
}
