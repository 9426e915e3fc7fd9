#pragma once

#include "storage_crafting/workshop/rune_workshop.h"

namespace storage {

Station PunchStation();
Station InlayStation();
Station EnchantStation();
Station SwallowStation();
Station LevelUpStation();
Station AdvanceStation();
Station DepositStation(VoidDeposit deposit);

// What the stations share.

/// Keeps legendary pieces out of a station.
Refusal RefuseLegendary(const model::SoloEquipment& piece);
/// "【打孔器】x2（拥有5）", in red when the player has too few.
std::string CostText(const core::Item& item, int needed);
/// Shows a refusal, or plays the sound of finished work. True when the work was done.
bool Worked(const Refusal& refusal);

}  // namespace storage
