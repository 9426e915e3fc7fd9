#pragma once

// What the player can do with the part lists.

#include <initializer_list>

#include "model/state.h"
#include "storage_crafting/refusal.h"

namespace storage {

/// The part lists, one after the other in the order given.
model::PieceList StoredPieces(std::initializer_list<model::PartKind> parts);
bool IsStored(const model::PiecePtr& piece);

/// Orders a part list by template. Pieces of one template keep their order.
void SortByTemplate(model::PartKind part);

/// Salvages a stored piece. One that has already left its list yields nothing.
void Salvage(const model::PiecePtr& piece);
/// One-click decompose: salvages a part's unlocked pieces. With `GZ` set it spares rare pieces and
/// those that their pickup rule keeps.
void SalvageUnlocked(model::PartKind part);

/// Puts a stored piece on a follower; what the slot held goes to the end of its list.
Refusal Equip(model::SoloRole& role, model::Slot slot, const model::PiecePtr& piece);
void Unequip(model::SoloRole& role, model::Slot slot);

}  // namespace storage
