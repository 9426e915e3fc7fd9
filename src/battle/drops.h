#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/manage.h"

namespace battle {

/// A dungeon's clear gives no runes or crystals, at most one pity piece, and a note for each daily
/// drop that was already taken.
enum class DropSource { Victory, DungeonClear };

/// Rolls the entries in order and grants what drops; pieces are of `level` to `level` + 2.
/// Returns the loot lines, each of which begins with "\n".
std::string GrantDrops(const std::vector<core::MoeDrop>& drops, int level, DropSource source);

/// The level of a piece that drops at loot level `level`.
int DrawPieceLevel(int level);
/// The loot text's line for one thing.
std::string LootLine(std::string_view name);

/// Counts a kill or a cleared dungeon towards today's unfinished tasks.
void TickDailyTasks(int id, core::ConditionKind kind);

}  // namespace battle
