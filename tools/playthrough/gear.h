#pragma once

// Judging equipment.

#include "model/solo_role.h"

namespace playthrough {

/// The stored piece that would do most for a follower in a slot, if any is worth the change.
model::PiecePtr BetterPiece(const model::SoloRole& role, model::Slot slot);

/// Whether a member of the fight team wields the rainbow sword.
bool PartyShowsRainbowSword();

}  // namespace playthrough
