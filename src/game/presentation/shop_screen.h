#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/framework/ui_screen.h"
#include "game/world/counter_ui_view.h"

namespace Source::Scripts::inline UI {

/// What every row of the shop has: a button with a price on it.
class ShopRow : public Behaviour {
 public:
  Ref<Engine::Button> Button;
  Ref<UI::CounterUIView> CounterUIView;

  void Describe(Members& members) override;

 protected:
  void ShowPrice(int count, bool affordable);

 private:
  const Sprite* activeBtn = nullptr;
  const Sprite* notActiveBtn = nullptr;
};

class UpgradesUIItem final : public ShopRow {
 public:
  /// `upLevel` is the shown level that is on sale, and `inter` whether the player can pay for it.
  void UpdateUIItem(Cost cost, bool inter, UpType upType, int upLevel);
  void SetArtReq(ResType artType);
  void SetMax(UpType upType);

  void Describe(Members& members) override;

 private:
  void SetUpgrade(UpType upType, int upLevel, bool isMax);

  Ref<Image> upIcon, resIcon, artIcon;
  Ref<Text> upText;
  Ref<SceneObject> artPlank;
  std::map<UpType, std::string> upLabels;
  const GameConfig* config = nullptr;
};

class BuyUIItem final : public ShopRow {
 public:
  void UpdateUIItem(const GameConfig& config, Cost cost, bool inter, ResType resType);

  void Describe(Members& members) override;

 private:
  Ref<Image> buyIcon, costResIcon;
  Ref<Text> buyText;
  std::map<ResType, const Sprite*> buyIcons;
  std::map<ResType, std::string> buyLabels;
};

class ShopUIScreen final : public UIScreen {
 public:
  std::map<UpType, Ref<UpgradesUIItem>> UpItems;
  std::map<ResType, Ref<BuyUIItem>> BuyItems;
  Ref<Button> closeButton;

  /// Shows just these rows, under that building's banner.
  void SetUpTypes(const std::vector<UpType>& upTypes, const std::vector<ResType>& resTypes,
                  BuildingType buildingType);
  void TogglePointer(bool b) { tutorPointer->SetActive(b); }

  void Describe(Members& members) override;

 private:
  Ref<Image> banner;
  Ref<SceneObject> tutorPointer;
  std::map<BuildingType, const Sprite*> banners;
  /// The smith's fits two rows, and the trainer's three.
  std::map<BuildingType, Ref<Image>> backs;
};

}  // namespace Source::Scripts::inline UI
