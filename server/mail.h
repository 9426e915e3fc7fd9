#pragma once

#include <optional>
#include <string>

#include "online/net/records.h"

namespace server {

/// Why the game would keep the mail unclaimed for good, as it does one whose rewards it can't read
/// or give; none when it would give them. No game may be running in this process.
std::optional<std::string> UnclaimableReward(const online::EmailData& mail);

}  // namespace server
