/*
 * Command-line entry to a playthrough. Run reads the options, plays, optionally stores the save
 * reached at a milestone, and prints a one-line JSON report. Bad arguments throw the usage text,
 * which main prints to stderr before returning failure.
 */
#include <charconv>
#include <cstdlib>

#include "game/framework/installers.h"
#include "playtest/playthrough.h"

namespace Playtest {
namespace {

constexpr const char* kUsage =
    "usage: miner_playtest [--seed N] [--shots DIR] [--save-at LEVEL:MISSION DIR] "
    "[--restarts N] [--monkey FRAMES]";

int Number(std::string_view digits) {
  // Starting at -1 lets one check catch every bad input: from_chars leaves the value alone when
  // there are no digits or the number overflows, and "12x" stops short of the end.
  int value = -1;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value).ptr != end || value < 0) throw std::invalid_argument(kUsage);
  return value;
}

Milestone ParseMilestone(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) throw std::invalid_argument(kUsage);
  // "2:5" gives {2, 5}; an empty half, as in "2:", is rejected by Number.
  return {Number(text.substr(0, colon)), Number(text.substr(colon + 1))};
}

int Run(std::span<char*> arguments) {
  const auto next = [&] {
    if (arguments.empty()) throw std::invalid_argument(kUsage);
    // The exchange returns the old span, whose front is the argument being consumed, while
    // arguments moves on by one.
    return std::string_view(std::exchange(arguments, arguments.subspan(1)).front());
  };
  Options options{.verbose = true};
  std::filesystem::path dataHome;
  while (!arguments.empty()) {
    const std::string_view option = next();
    if (option == "--seed") {
      options.seed = Number(next());
    } else if (option == "--shots") {
      options.shots = next();
    } else if (option == "--save-at") {
      // This option takes two values, and they must be read in this order.
      options.stopAt = ParseMilestone(next());
      dataHome = next();
    } else if (option == "--restarts") {
      options.restarts = Number(next());
    } else if (option == "--monkey") {
      options.monkeyFrames = Number(next());
    } else {
      throw std::invalid_argument(kUsage);
    }
  }

  Playthrough playthrough(options);
  const Report report = playthrough.Run();
  if (!report.failure.empty()) fmt::print("FAILED: {}\n", report.failure);
  // A run that failed writes no save, so an existing file is not replaced by a broken state.
  if (options.stopAt && report.failure.empty()) {
    const char* key = PlayerDataInstaller::saveKey;
    Preferences(dataHome / "Tolvane/Miner/preferences.json")
        .SetString(key, playthrough.preferences.GetString(key));
  }
  fmt::print(
      R"({{"finished": {}, "missions": [{}], "game_seconds": [{:.1f}], "longest_mission_seconds": {:.1f}, )"
      R"("errors": {}, "restarts": {}, "state_hash": "{:016x}"}})"
      "\n",
      report.finished, fmt::join(report.missions, ", "), fmt::join(report.gameSeconds, ", "),
      report.longestMissionSeconds, report.errors, report.restarts, report.stateHash);
  // Errors logged along the way fail the run even if it reached its end.
  return report.finished && report.failure.empty() && report.errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Playtest

int main(int count, char** arguments) try {
  return Playtest::Run(std::span(arguments, count).subspan(1));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
