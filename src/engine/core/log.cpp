/*
 * Passes each log message to one replaceable sink, shared by the whole program.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

Sink currentSink = [](Level level, const std::string& text) {
  // Indexed by the value of Level, so the order must follow that enumeration.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());
};

}  // namespace

Sink Redirect(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void Write(Level level, const std::string& text) { currentSink(level, text); }

}  // namespace Engine::Log
