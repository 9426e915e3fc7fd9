#pragma once

// Trading through the void: a player makes a code of a legendary piece, and another pays for a
// copy.

#include <string>
#include <string_view>

#include "model/kinds.h"

namespace online {

/// The gold that a copy costs.
inline constexpr int kTradeFee = 3000;

/// Makes today's trade code of a piece, which stays with the player, and copies it to the
/// clipboard.
void PutIntoVoid(const model::SoloEquipment& piece);
/// A piece's trade code. Its feedback code replaces the one that was pending.
std::string GetEquipHash(const model::SoloEquipment& piece);

/// Redeems a trade or gift code. One that is refused changes nothing.
void HaveEquipHash(std::string_view text);

/// Takes the feedback code that the buyer of a copy sent back.
void HuiKui(int feedback);

}  // namespace online
