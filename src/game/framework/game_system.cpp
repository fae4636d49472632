/*
 * Names the three shared fields that start-up fills in systems.
 */
#include "game/framework/game_system.h"

namespace Tolvane {

void GameSystem::Describe(Members& members) {
  members("player", player);
  members("config", config);
  members("game", game);
}

}  // namespace Tolvane
