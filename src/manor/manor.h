#pragma once

// The manor's buildings and overlays. Those that deal with followers are in followers/.

namespace manor {

/// Opens the council hall.
void InManor();
/// Lists the council hall's visitors anew; due after a visitor's story has moved a quest on.
void UpManor();
/// Whether anyone waits in the council hall.
bool HasVisitors();

/// Opens the altar, where the fallen are revived and codes are redeemed.
void InAltar();
/// Opens the notice board with the daily tasks.
void RiChangBTN();
/// Opens the expedition's camp.
void TanXianBTN();

/// Opens the quest log.
void TaskBTN();
/// Opens the announcements.
void GongGaoBTN();

}  // namespace manor
