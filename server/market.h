#pragma once

#include <chrono>
#include <cstdint>

#include "online/net/records.h"

namespace server {

/// The number of the offer that holds at a moment: its day, counted from 1970. Like the game's
/// own day it begins at midnight GMT.
int OfferNumber(std::chrono::system_clock::time_point moment);

/// Rolls ten pieces from the game's tables and prices them. No game may be running in this process.
online::BlackShop RollOffer(int number, std::uint64_t seed);

}  // namespace server
