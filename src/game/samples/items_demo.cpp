/*
 * Connects two gathering buttons and a crafting button to one inventory that is kept between runs.
 * The inventory is loaded and initialised before the buttons are connected, so a click finds it
 * ready.
 */
#include "game/samples/items_demo.h"

#include "game/framework/save_extension.h"

namespace Snippets::Items::Demo {

void ItemsDemo::Describe(Members& members) {
  members("getStoneButton", getStoneButton);
  members("getWoodButton", getWoodButton);
  members("craftPickaxeButton", craftPickaxeButton);
  members("stone", stone);
  members("wood", wood);
  members("pick", pick);
  members("requiredToGetPick", requiredToGetPick);
}

void ItemsDemo::OnFirstFrame() {
  inventory = SaveExtension::Load(saveKey, ItemsInventory());
  // Has to follow the load, as it matches configurations to the stored ids and starts the
  // remaining kinds at 0.
  inventory.Init(App().content.LoadAll<ItemConfig>(resourcesPath));
  getStoneButton->clicked.Add(this, [](ItemsDemo& demo) { demo.inventory.Add(demo.stone); });
  getWoodButton->clicked.Add(this, [](ItemsDemo& demo) { demo.inventory.Add(demo.wood); });
  craftPickaxeButton->clicked.Add(this, &ItemsDemo::CraftPickaxe);
  isInited = true;
}

void ItemsDemo::CraftPickaxe() {
  inventory.Subtract(requiredToGetPick);
  inventory.Add(pick);
}

void ItemsDemo::OnFrame() {
  // CraftPickaxe does not test the cost itself; it relies on the button being disabled while
  // materials are short.
  if (isInited) craftPickaxeButton->interactable = inventory.IsEnough(requiredToGetPick);
}

void ItemsDemo::OnDestroy() {
  // An inventory that was never loaded must not replace the stored one.
  if (isInited) SaveExtension::Save(inventory, saveKey);
}

}  // namespace Snippets::Items::Demo
