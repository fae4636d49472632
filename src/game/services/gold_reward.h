#pragma once

#include "game/data/game_config.h"

/// The gold that the wheel and the boosts give, which keeps pace with the player: the highest price in gold
/// among the next levels of the upgrades. Throws when none of them costs gold.
int GoldReward(const GameConfig& config, const UpLevels& ups);
