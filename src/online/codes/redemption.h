#pragma once

#include <string_view>

namespace online {

/// Redeems what the player prayed at the altar, or says why not. It needs no server.
void GetLiWu(std::string_view typed);

}  // namespace online
