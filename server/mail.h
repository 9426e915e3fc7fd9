#pragma once

#include <optional>
#include <string>

#include "online/net/records.h"

namespace server {

/// Why the mail is not worth posting: the game would keep it unclaimed for good, as it does one
/// whose rewards it can't read or give, or one of its rewards names no kind or resource, for which
/// the game gives nothing. None when the game would give them all. No game may be running in this
/// process.
std::optional<std::string> UnclaimableReward(const online::EmailData& mail);

}  // namespace server
