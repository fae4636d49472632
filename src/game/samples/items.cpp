/*
 * Keeps counts of items by kind, and an inventory that finds them by id. Storage brings back only
 * ids and counts, so Init must attach the configurations before items are added or compared by
 * kind. The inventory's operations look up their own item through operator[] and leave the
 * arithmetic, the limits and the change signal to Item.
 */
#include "game/samples/items.h"

#include <algorithm>

void ItemConfig::Describe(Members& members) {
  members("icon", icon);
  members("model", model);
  members("hasMaxValue", hasMaxValue);
  members("maxValue", maxValue);
}

void Read(const Reader& reader, const ItemConfig*& config) {
  // For stored data the pointer is left as it was, and Init finds the configuration again through
  // the item's id.
  if (reader.IsContent()) Engine::Read<ItemConfig>(reader, config);
}

void Item::SetConfig(const ItemConfig& value) {
  config = &value;
  // This copy is what gets stored, and it names the kind after loading, when there is no
  // configuration to ask.
  id = value.Id();
}

void Item::Add(float amount) {
  // With a maximum of 10, adding 5 to 8 gives 10 and the surplus is dropped. Kinds without a
  // maximum are not held at 0 either. The signal is raised even if the count stays the same.
  count = Kind().HasMaxValue() ? glm::clamp(count + amount, 0.0f, Kind().MaxValue()) : count + amount;
  OnValueChanged.Raise(count);
}

void Item::Add(const Item& item) {
  if (CheckSameKind(item)) Add(item.count);
}

void Item::Subtract(float amount) {
  if (!CompareCount(amount)) {
    return Log::Error(
        "You are trying to Subtract count that is bigger than count of this item. Consider using "
        "CompareCount() method before any Subtract operations. This ussue adressed to the item with id: "
        "<color=orange>{}</color>",
        Kind().Id());
  }
  count -= amount;
  OnValueChanged.Raise(count);
}

void Item::Subtract(const Item& item) {
  if (CheckSameKind(item)) Subtract(item.count);
}

bool Item::CheckSameKind(const Item& other) const {
  if (Kind().Id() == other.Kind().Id()) return true;
  Log::Error(
      "You are trying to make math operation between two items with different type."
      "<color=orange>{}</color> and <color=orange>{}</color>",
      Id(), other.Id());
  return false;
}

void Item::Describe(Members& members) {
  members("Config", config);
  members("id", id);
  members("count", count);
}

void ItemsInventory::Init(const std::vector<const ItemConfig*>& itemConfigs) {
  items.emplace();
  // Loaded items are indexed first, so that a configuration with the same id takes over the stored
  // item and its count.
  for (size_t i = 0; i < itemsToSave.size(); ++i) items->emplace(itemsToSave[i].Id(), i);
  for (const ItemConfig* config : itemConfigs) {
    // The size before growth is the index of the item about to be appended: with two items stored,
    // a new kind gets 2. For a known id, emplace changes nothing and returns the existing entry.
    const auto [entry, isNew] = items->emplace(config->Id(), itemsToSave.size());
    if (isNew) itemsToSave.emplace_back();
    itemsToSave[entry->second].SetConfig(*config);
  }
}

Item* ItemsInventory::operator[](const std::string& id) {
  if (!items) {
    Log::Error("Inventory was not initialized");
    return nullptr;
  }
  if (const auto found = items->find(id); found != items->end()) return &itemsToSave[found->second];
  Log::Error("Item with ID: {} not found. Check your init function", id);
  return nullptr;
}

void ItemsInventory::Add(const Item& item) {
  if (Item* own = (*this)[item.Id()]) own->Add(item);
}

void ItemsInventory::Add(std::span<const Item> list) {
  for (const Item& item : list) Add(item);
}

void ItemsInventory::Subtract(const Item& item) {
  if (Item* own = (*this)[item.Id()]) own->Subtract(item);
}

void ItemsInventory::Subtract(std::span<const Item> list) {
  // Items are taken one at a time and nothing is rolled back: if one falls short, the others are
  // still taken. Check the whole list with IsEnough first.
  for (const Item& item : list) Subtract(item);
}

bool ItemsInventory::IsEnough(const Item& item) {
  const Item* own = (*this)[item.Id()];
  return own && own->CompareCount(item);
}

bool ItemsInventory::IsEnough(std::span<const Item> list) {
  // Entries are not summed, so a list must name each kind once: with 5 held, two entries of 3 both
  // pass.
  return std::ranges::all_of(list, [this](const Item& item) { return IsEnough(item); });
}

bool ItemsInventory::IsEnough(std::span<const Item> list, std::vector<const Item*>& missingItems) {
  missingItems.clear();
  for (const Item& item : list) {
    // The pointers lead into the caller's list and are good only as long as its elements stay in
    // place. An id that the inventory does not hold counts as missing too.
    if (!IsEnough(item)) missingItems.push_back(&item);
  }
  return missingItems.empty();
}
