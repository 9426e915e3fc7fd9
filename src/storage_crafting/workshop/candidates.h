#pragma once

// The pieces that each operation of the workshop offers, in the order of its list.

#include "model/state.h"

namespace storage {

/// Weapons and armour, worn by the fight team or stored, with an empty affix place and no socket.
model::PieceList PunchCandidates();
/// Weapons and armour, worn by the fight team or stored, whose sockets take runes.
model::PieceList InlayCandidates();
/// Stored pieces with dust slots.
model::PieceList EnchantCandidates();
/// Stored pieces that can swallow.
model::PieceList SwallowCandidates();
/// Stored special pieces that the player has locked.
model::PieceList LevelUpCandidates();
/// The fight team's worn pieces that have a successor whose material is in stock.
model::PieceList AdvanceCandidates();
/// Stored legendary originals, necklaces aside.
model::PieceList DepositCandidates();

/// The stored pieces that `target` can swallow.
model::PieceList SwallowMaterials(const model::SoloEquipment& target);
/// The stored pieces that can level `target` up.
model::PieceList LevelUpMaterials(const model::SoloEquipment& target);

bool IsLegendary(const model::SoloEquipment& piece);

}  // namespace storage
