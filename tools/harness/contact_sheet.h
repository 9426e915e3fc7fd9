#pragma once

#include <filesystem>
#include <string_view>

#include "platform/headless.h"

namespace harness {

/// Draws every sprite whose path starts with `prefix`, labelled, into one picture. Returns how
/// many there are.
int SaveContactSheet(const platform::Headless& machine, std::string_view prefix,
                     const std::filesystem::path& png);

}  // namespace harness
