#pragma once

// Enchanting: dust slot n of a piece grows the affix in its place n.

#include <string>

#include "model/dust.h"
#include "model/solo_equipment.h"
#include "storage_crafting/refusal.h"

namespace storage {

using model::DustProgress;
using model::LeastDustOf;
using model::ProgressOf;
/// "3/20", or that the top level is reached.
std::string SlotValue(int dust);

/// The raw material that feeds an affix.
int DustID(int affix_id);

bool IsSlotOpen(const model::SoloEquipment& piece, int slot);
/// The affix that a slot holds, or will hold once opened; negative when there is none.
int SlotAffix(const model::SoloEquipment& piece, int slot);

/// Opens a slot for free, once the slot before it has grown enough. An affix already in its place
/// stays as it is.
Refusal OpenSlot(model::SoloEquipment& piece, int slot);
/// Feeds an open slot. The player must own more dust than `amount`.
Refusal PointLevelUp(model::SoloEquipment& piece, int slot, int amount);

}  // namespace storage
