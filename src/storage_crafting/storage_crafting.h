#pragma once

// The manor's ways into storage and crafting.

namespace storage {

/// The warehouse of consumables, raw materials and rune stones.
void InWarehouse();
/// The warehouse of weapons and armour.
void InEquipWarehouse();
/// The warehouse of rings and necklaces.
void InSPWarehouse();
/// The pickup-rule screen.
void InPickEquipment();
/// The equipment workshop. Until its quest is done, a visit only starts that quest.
void InRuneWorkshop();
/// The blacksmith.
void InWorkshop();
void InTailorShop();
/// The inscription tower. Until it is rebuilt, a visit only starts its quest.
void InInscription();

}  // namespace storage
