#pragma once

// The manor's buildings and overlays. Those that deal with followers are in followers/.

namespace manor {

/// Opens the council hall.
void InManor();
/// Lists the council hall's visitors anew; due after a visitor's story has moved a quest on.
void UpManor();

}  // namespace manor
