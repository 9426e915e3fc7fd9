#pragma once

// Enchanting: dust slot n of a piece grows the affix in its place n.

#include <string>

#include "model/solo_equipment.h"
#include "storage_crafting/refusal.h"

namespace storage {

/// How far an amount of dust takes an affix. Each level needs twice the dust of the one before.
struct DustProgress {
  int level = model::kLowestAffixLevel;
  int fed = 0;     ///< Dust towards the next level.
  int needed = 0;  ///< 0 at the top level.
};
DustProgress ProgressOf(int dust);
/// "3/20", or that the top level is reached.
std::string SlotValue(int dust);
/// The least dust that takes an affix to `level`.
int LeastDustOf(int level);

/// The raw material that feeds an affix.
int DustID(int affix_id);

bool IsSlotOpen(const model::SoloEquipment& piece, int slot);
/// The affix that a slot holds, or will hold once opened; negative when there is none.
int SlotAffix(const model::SoloEquipment& piece, int slot);
/// Raises the dust of an open slot to the least that its affix's level needs, wherever something
/// other than dust has raised the affix, so that the level follows the dust again.
void CatchUpDust(model::SoloEquipment& piece, int slot);

/// Opens a slot for free, once the slot before it has grown enough. An affix already in its place
/// stays as it is.
Refusal OpenSlot(model::SoloEquipment& piece, int slot);
/// Feeds an open slot. The player must own more dust than `amount`.
Refusal PointLevelUp(model::SoloEquipment& piece, int slot, int amount);

}  // namespace storage
