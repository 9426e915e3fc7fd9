#pragma once

// Improving a piece at the cost of another piece or of enhancement fragments.

#include "model/solo_equipment.h"
#include "storage_crafting/refusal.h"

namespace storage {

/// The target takes over the fourth affix of a stored piece, which is destroyed.
Refusal Swallow(model::SoloEquipment& target, const model::PiecePtr& material);

/// The target moves one step towards a stored piece in level and enhancement and, when that is
/// enchant gear, in each affix level. The material is destroyed.
Refusal LevelUpWith(model::SoloEquipment& target, const model::PiecePtr& material);

/// The enhancement fragments of the piece's template that the player owns.
int FragmentsOwned(const model::SoloEquipment& piece);
/// The fragments that its next enhancement takes.
int FragmentsNeeded(const model::SoloEquipment& piece);
Refusal EnhanceWithFragments(model::SoloEquipment& target);

}  // namespace storage
