#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/solo_equipment.h"

namespace model {

/// Loot for a part list that holds this many pieces is salvaged.
inline constexpr std::size_t kWarehouseCapacity = 1000;

/// Makes a piece, resonance equipment with a chance of `daydrop` per mille, and stores it unless
/// the warehouse is full or the pickup rule rejects it. Returns its name or the salvage message.
std::string NewEquipment(int id, int level, bool max, int daydrop);
/// The same for a piece rebuilt from a record; `fj` applies the pickup rule.
std::string NewEquipmentT(SaveEquipment record, bool fj);

/// Salvages a newly generated piece that `NewEquipment` would not keep, and returns the message.
std::optional<std::string> SalvageIfUnwanted(const SoloEquipment& piece);

/// Rolls the piece that a daily drop will give next, if it gives one.
void RollDayDropPiece(core::DayDrop& drop, int level);
/// Puts a daily drop as a new game has it.
void ResetDayDrop(core::DayDrop& drop);
/// The same for all of them.
void RollDayDrops();

/// Puts a piece at the front of its part list, without limit or rule.
void StoreFirst(PiecePtr piece);
/// Puts it at the end: gifts, crafted pieces and pieces taken off.
void StoreLast(PiecePtr piece);
/// Takes a piece out of its part list; false when it was not stored.
bool Unstore(const SoloEquipment& piece);

}  // namespace model
