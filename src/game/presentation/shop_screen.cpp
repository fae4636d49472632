/*
 * Fills the rows of the shop and picks which of them are seen. ShopRow handles the price and the
 * button, and the two kinds of row add their icons and labels from maps keyed by type.
 * SetUpTypes() only switches rows on and off, so their contents have to be set through the rows
 * themselves.
 */
#include "game/presentation/shop_screen.h"

#include <algorithm>

namespace Source::Scripts::inline UI {

void ShopRow::ShowPrice(int count, bool affordable) {
  CounterUIView->SetText(count);
  Button->image().sprite = affordable ? activeBtn : notActiveBtn;
  // The sprite only changes the look of the button, and this is what stops it from taking clicks.
  Button->interactable = affordable;
}

void ShopRow::Describe(Members& members) {
  members("Button", Button);
  members("CounterUIView", CounterUIView);
  members("activeBtn", activeBtn);
  members("notActiveBtn", notActiveBtn);
}

void UpgradesUIItem::UpdateUIItem(Cost cost, bool inter, UpType upType, int upLevel) {
  ShowPrice(cost.Count, inter);
  resIcon->sprite = config->ActiveResIcons.at(cost.Type);
  SetUpgrade(upType, upLevel, false);
  // Each update takes the artefact plank away, so SetArtReq() has to be called after
  // UpdateUIItem() for the requirement to show.
  artPlank->SetActive(false);
}

void UpgradesUIItem::SetUpgrade(UpType upType, int upLevel, bool isMax) {
  upIcon->sprite = config->ActiveUpIcons.at(upType);
  // For Max the level is left out of the label, which is why SetMax() can pass -1.
  upText->text = upLabels.at(upType) + (isMax ? "\nMax" : "\n" + fmt::format("Level {0}", upLevel));
}

void UpgradesUIItem::SetArtReq(ResType artType) {
  artPlank->SetActive(true);
  artIcon->sprite = config->ActiveResIcons.at(artType);
}

void UpgradesUIItem::SetMax(UpType upType) {
  // UpdateUIItem() does not show the button again, so a row that has been set to Max keeps it
  // hidden.
  Button->object().SetActive(false);
  artPlank->SetActive(false);
  SetUpgrade(upType, -1, true);
}

void UpgradesUIItem::Describe(Members& members) {
  ShopRow::Describe(members);
  members("upIcon", upIcon);
  members("upText", upText);
  members("resIcon", resIcon);
  members("artPlank", artPlank);
  members("artIcon", artIcon);
  members("upLabels", upLabels);
  members("config", config);
}

void BuyUIItem::UpdateUIItem(const GameConfig& config, Cost cost, bool inter, ResType resType) {
  ShowPrice(cost.Count, inter);
  costResIcon->sprite = config.ActiveResIcons.at(cost.Type);
  // The icon and label come from maps set up in the scene data. at() throws for a type that has no
  // entry, so each resource on sale needs one in both.
  buyIcon->sprite = buyIcons.at(resType);
  buyText->text = buyLabels.at(resType);
}

void BuyUIItem::Describe(Members& members) {
  ShopRow::Describe(members);
  members("buyIcon", buyIcon);
  members("buyText", buyText);
  members("costResIcon", costResIcon);
  members("buyIcons", buyIcons);
  members("buyLabels", buyLabels);
}

void ShopUIScreen::SetUpTypes(const std::vector<UpType>& upTypes, const std::vector<ResType>& resTypes,
                              BuildingType buildingType) {
  // Goes through all the rows and not just the requested types, so that rows left from another
  // building are hidden. A requested type without a row is passed over.
  for (const auto& [type, row] : UpItems) row->object().SetActive(std::ranges::count(upTypes, type) > 0);
  for (const auto& [type, row] : BuyItems) row->object().SetActive(std::ranges::count(resTypes, type) > 0);
  // The background depends on the number of rows and not on the building: one upgrade and one
  // resource make two and take the smith's, while any other total takes the trainer's. Only the
  // banner follows buildingType.
  const bool twoRows = upTypes.size() + resTypes.size() == 2;
  backs.at(BuildingType::SMITH)->object().SetActive(twoRows);
  backs.at(BuildingType::TRAINER)->object().SetActive(!twoRows);
  banner->sprite = banners.at(buildingType);
}

void ShopUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("UpItems", UpItems);
  members("BuyItems", BuyItems);
  members("closeButton", closeButton);
  members("banner", banner);
  members("tutorPointer", tutorPointer);
  members("banners", banners);
  members("backs", backs);
}

}  // namespace Source::Scripts::inline UI
