#pragma once

// Advancing a piece to the successor of its template.

#include "model/solo_equipment.h"
#include "storage_crafting/refusal.h"

namespace storage {

/// An advance takes one of each.
struct AdvancePrice {
  core::Item* stone = nullptr;
  /// Null when the template names none.
  core::Item* material = nullptr;
};

/// Both need a piece whose template has a successor.
const core::Equipment& SuccessorOf(const model::SoloEquipment& piece);
AdvancePrice PriceOfAdvance(const model::SoloEquipment& piece);

/// Changes the piece's template in place. A special successor also brings its own affixes.
Refusal Advance(model::SoloEquipment& piece);

}  // namespace storage
