#pragma once

#include <string>
#include <vector>

#include "core/manage.h"

namespace battle {

/// A drop entry's `Type`.
enum class DropKind : std::uint8_t {
  Piece = 0,
  RawItem = 1,
  Consumable = 2,
  Recipe = 3,
  Daily = 6,     ///< A row of the daily exclusive drops.
  TopPiece = 7,  ///< A piece with base affix levels 3-5.
  Reputation = 8,
  Pity = 9,  ///< One of the earlier pieces of the list, when none has dropped.
  Rune = 10,
  Crystal = 11,
};

inline DropKind KindOf(const core::MoeDrop& drop) { return static_cast<DropKind>(drop.Type); }

/// A dungeon's clear gives no runes or crystals, at most one pity piece, and a note for each daily
/// drop that was already taken.
enum class DropSource { Victory, DungeonClear };

/// Rolls the entries in order and grants what drops; pieces are of `level` to `level` + 2.
/// Returns the loot lines, each of which begins with "\n".
std::string GrantDrops(const std::vector<core::MoeDrop>& drops, int level, DropSource source);

}  // namespace battle
