#pragma once

// The buildings in which the player manages followers.

namespace manor {

/// Opens the tavern: the roster and the day's offers.
void InPub();
/// Opens the adventure hall: the fight team, the saved teams and the way out.
void AdventureBTN();

}  // namespace manor
