#pragma once

#include <string>
#include <utility>
#include <vector>

/// The analytics names in a log, which is emptied.
inline std::vector<std::string> TakeSentNames(std::vector<std::string>& log) {
  constexpr std::string_view kPrefix = "GAME EVENT ";
  std::vector<std::string> names;
  for (const std::string& line : std::exchange(log, {})) {
    if (line.starts_with(kPrefix)) names.push_back(line.substr(kPrefix.size()));
  }
  return names;
}
