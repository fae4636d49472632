#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/prelude.h"

/// One kind of item. Its file's name is its id.
class ItemConfig final : public Asset {
 public:
  const std::string& Id() const { return name; }
  const Sprite* Icon() const { return icon; }
  Template Model() const { return model; }
  bool HasMaxValue() const { return hasMaxValue; }
  float MaxValue() const { return maxValue; }

  void Describe(Members& members) override;

 private:
  const Sprite* icon = nullptr;
  Template model;
  bool hasMaxValue = false;
  float maxValue = 0;
};

/// A stored item has no configuration.
void Read(const Reader& reader, const ItemConfig*& config);

/// So many of one kind. An operation that cannot be done logs an error and changes nothing; one on an item
/// without a configuration throws.
class Item {
 public:
  Item() = default;
  explicit Item(const ItemConfig& config, float count = 0) : count(count) { SetConfig(config); }

  /// With the new count.
  Signal<float> OnValueChanged;

  const ItemConfig* Config() const { return config; }
  void SetConfig(const ItemConfig& value);
  const std::string& Id() const { return config ? config->Id() : id; }
  float Count() const { return count; }

  void Add(float amount);
  void Add(const Item& item);
  void Subtract(float amount);
  void Subtract(const Item& item);
  /// Whether there are at least that many.
  bool CompareCount(float amount) const { return amount <= count; }
  bool CompareCount(const Item& item) const { return CheckSameKind(item) && CompareCount(item.count); }

  void Describe(Members& members);

 private:
  const ItemConfig& Kind() const { return SceneObject::Required(config); }
  bool CheckSameKind(const Item& other) const;

  const ItemConfig* config = nullptr;
  /// Tells the kind of an item that was read back from storage, until it has its configuration again.
  std::string id;
  float count = 0;
};

/// The items of one owner. It can be stored, and needs Init() after being made or loaded.
class ItemsInventory {
 public:
  /// Gives each kind an item. Stored items of other kinds stay, without a configuration.
  void Init(const std::vector<const ItemConfig*>& itemConfigs);
  /// Null, with an error, for an id that it does not hold. The item stays in place until the next Init().
  Item* operator[](const std::string& id);

  void Add(const Item& item);
  void Add(std::span<const Item> list);
  void Subtract(const Item& item);
  void Subtract(std::span<const Item> list);
  bool IsEnough(const Item& item);
  bool IsEnough(std::span<const Item> list);
  /// `missingItems` becomes those of `list` that the inventory is short of.
  bool IsEnough(std::span<const Item> list, std::vector<const Item*>& missingItems);

  void Describe(Members& members) { members("itemsToSave", itemsToSave); }

 private:
  std::vector<Item> itemsToSave;
  /// Each id's place in `itemsToSave`.
  std::optional<std::map<std::string, size_t>> items;
};
