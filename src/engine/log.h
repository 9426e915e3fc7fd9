#pragma once

#include <string_view>

namespace engine {

/// Writes one line to standard error.
void Log(std::string_view message);

}  // namespace engine
