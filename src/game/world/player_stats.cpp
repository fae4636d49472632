/*
 * Writes an upgrade's configured value into the component it governs, then records its level in
 * Ups, so that the two change together.
 */
#include "game/world/player_stats.h"

namespace Source::Scripts::inline System {

void SetUpLevel(Pools& pool, const GameConfig& config, Entity player, UpType type, int level) {
  // Looked up only when a case calls it, so bomb damage and staff read no table entry here.
  const auto stat = [&] { return config.PlayerUps.at(type).at(level); };
  switch (type) {
    case UpType::MINE:
      pool.MineDamage.Edit(player).Value = stat();
      break;
    case UpType::ATTACK:
      pool.Damage.Edit(player).Value = stat();
      break;
    case UpType::ATTACK_SPEED:
      pool.AttackSpeed.Edit(player).Value = stat();
      break;
    case UpType::ARMOR:
      pool.Armor.Edit(player).Value = stat();
      break;
    case UpType::HP:
      pool.Hp.Edit(player) = {static_cast<float>(stat()), static_cast<float>(stat())};
      break;
    case UpType::BOMB_DAMAGE:
    case UpType::STAFF:
      break;  // looked up at each bomb and shot
  }
  pool.Ups.Edit(player).Value[type] = level;
}

}  // namespace Source::Scripts::inline System
