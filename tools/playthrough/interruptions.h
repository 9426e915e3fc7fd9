#pragma once

// Whatever takes over the screen: battles, conversations, questions and shops.

#include "playthrough/hands.h"

namespace playthrough {

/// Deals with all of them, until the party is free or the manor is in reach.
void Settle(Hands& hands);

}  // namespace playthrough
