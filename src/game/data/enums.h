#pragma once

#include <map>
#include <vector>

#include "game/prelude.h"

// These numbers are in saved games, and must not change.
namespace Source::Scripts::inline Data {
inline namespace Enum {

enum class ResType : int32_t {
  STONE = 0,
  IRON_ORE = 1,
  SMOOTH_STONE = 10,
  IRON_INGOT,
  GOLD,
  CRYSTAL,
  WOOD,
  MUSHROOM,
  PLANK,
  BOMB,
  // Artefacts.
  HAMMER = 100,
  GRINDER_WHEEL,
  ANVIL,
  DUMMY,
  MAX_PICK,
  KEY,
  STAFF,
  AMULET,
  VELLUM,
  BOX,
  EMPTY_BOTTLE,
  REAGENT
};

/// A level is stored from 0 and shown from 1.
enum class UpType : int32_t { MINE, ATTACK, ATTACK_SPEED, ARMOR, HP, BOMB_DAMAGE, STAFF };

enum class BuildingType : int32_t {
  SMITH,
  GRINDER,
  PILLAR,
  BRIDGE,
  HELPER_HOUSE,
  SMELTER,
  TRAINER,
  DECOR,
  ADDITIONAL_HELPER,
  MAGIC_WALL,
  MAGIC_BRIDGE,
  MAGE_TOWER,
  ALCHEMIST,
  SAWMILL,
  EXCHANGER
};

enum class InteractibleType : int32_t { PLAYER, RESOURCE, ENEMY, HELPER, CRACKED_WALL };
enum class ResActionType : int32_t { BUY, CONVERT, STORE, TAKE, EXCHANGE };
enum class HelperDestType : int32_t { BASE, ORE, STORAGE };
enum class CameraPositionType : int32_t { PLAYER, START, SMITH, TRAINER };

}  // namespace Enum

/// One entry of a price or a recipe.
struct Cost {
  int Count = 0;
  ResType Type = ResType::STONE;

  bool operator==(const Cost&) const = default;
  void Describe(Members& members) {
    members("Count", Count);
    members("Type", Type);
  }
};

// Shared between a component and the saved game, so that saving needs no copying.
using ResCounts = Shared<std::map<ResType, int>>;
using UpLevels = Shared<std::map<UpType, int>>;
/// Paid front first.
using Price = Shared<std::vector<Cost>>;

/// Deposits and cracked walls: they are hit, but neither move nor hit back.
inline bool IsPassive(InteractibleType type) {
  return type == InteractibleType::RESOURCE || type == InteractibleType::CRACKED_WALL;
}

}  // namespace Source::Scripts::inline Data
