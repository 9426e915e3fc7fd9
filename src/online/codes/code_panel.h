#pragma once

// The black market's ways into trading with other players.

namespace online {

/// Opens the window in which a trade or gift code is entered.
void DuiHuanBTN();
/// Opens the same window for a feedback code.
void LQHKBTN();
/// Opens the choice of a piece to put into the void.
void GetEquip();

}  // namespace online
