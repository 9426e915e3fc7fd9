#pragma once

#include <string>

#include "model/solo_equipment.h"

namespace storage {

inline constexpr int kTopCraftQuality = 300;
inline constexpr int kTopCraftLevel = 100;

/// What a craftsman's work came to.
struct Workmanship {
  int quality = 0;  ///< Sets the base affixes' level; counts from 0 to `kTopCraftQuality`.
  /// Sets the dust slots, and the level in percent of the world level. (A legendary piece always
  /// has the world level.)
  int level = 1;
};
inline constexpr Workmanship kFlawless{kTopCraftQuality, kTopCraftLevel};

/// The dust slots of a piece made at that craft level.
int DustSlots(int level);
/// A new piece with empty random affixes. It is not stored.
model::PiecePtr CraftPiece(int id, const Workmanship& work, int world_level);
/// Ends a mini-game: stores the piece and rewards flawless work. Returns the line that tells of it.
std::string DeliverWork(int id, const Workmanship& work, int world_level);

}  // namespace storage
