#pragma once

// The work of the follower detail screen.

#include "playthrough/hands.h"

namespace playthrough {

/// Levels, advances, equips and instructs the fight team in the tavern, if there is need.
void TrainParty(Hands& hands);

}  // namespace playthrough
