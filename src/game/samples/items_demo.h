#pragma once

#include "engine/ui/button.h"
#include "game/framework/game_system.h"
#include "game/samples/items.h"

/// Loads a folder of item configurations ahead of their first use.
class ItemLoadingSystem final : public GameSystem {
 public:
  void OnInit() override { App().content.LoadAll<ItemConfig>(loadingPath); }

  void Describe(Members& members) override {
    GameSystem::Describe(members);
    members("loadingPath", loadingPath);
  }

 private:
  std::string loadingPath;
};

namespace Snippets::Items::Demo {

/// Three buttons that gather stone and wood and craft a pickaxe. It stores its inventory when destroyed.
class ItemsDemo final : public Behaviour {
 public:
  static constexpr const char* saveKey = "items.demo";
  static constexpr const char* resourcesPath = "ItemsDemo";

  ItemsInventory inventory;

  void Describe(Members& members) override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void CraftPickaxe();

  Ref<Button> getStoneButton, getWoodButton, craftPickaxeButton;
  Item stone, wood, pick;
  std::vector<Item> requiredToGetPick;
  bool isInited = false;
};

}  // namespace Snippets::Items::Demo
