#pragma once

#include <string_view>

namespace Tolvane::inline Extensions::LogExtensions {

/// The framework's own trace, which is switched off.
inline void Log(std::string_view /*message*/) {}

}  // namespace Tolvane::inline Extensions::LogExtensions
