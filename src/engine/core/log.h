#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

/// Sends the log to `sink`, and returns the sink before it. The first one writes to standard error.
Sink Redirect(Sink sink);
void Write(Level level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log
