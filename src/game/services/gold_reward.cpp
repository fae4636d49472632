/*
 * Scans the next price of each upgrade and keeps the highest in gold.
 */
#include "game/services/gold_reward.h"

#include <algorithm>
#include <optional>

int GoldReward(const GameConfig& config, const UpLevels& ups) {
  std::optional<int> highest;
  for (const auto& [type, costs] : config.PlayerUpsCosts) {
    const int level = ups->at(type);
    // With 5 costs, level 3 reads index 4; level 4 has no next and reads 4 again.
    const Cost& next = costs.at(level + 1 < std::ssize(costs) ? level + 1 : level);
    if (next.Type == ResType::GOLD) highest = std::max(highest.value_or(0), next.Count);
  }
  if (!highest) throw std::runtime_error("no upgrade costs gold, so there is no reward to give");
  return *highest;
}
