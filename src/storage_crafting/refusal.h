#pragma once

#include <optional>
#include <string>

namespace storage {

/// Why an operation changed nothing, in words for the player; none when it went through.
using Refusal = std::optional<std::string>;

/// Shows a refusal as a floating tip. False when there is none.
bool Refused(const Refusal& refusal);

}  // namespace storage
