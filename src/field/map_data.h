#pragma once

// What the numbers in a map's data mean.

#include "core/records/maps.h"
#include "field/grid.h"

namespace field {

/// Teleport targets that are not maps.
inline constexpr int kTown = -1;
inline constexpr int kClosedMap = -2;

constexpr Cell CellOf(core::DataPos position) { return {position.PosX, position.PosY}; }

/// The width and height of a blocking area, in cells.
constexpr engine::Vec2 BlockCells(const core::MapEvent& block) {
  return (block.ValueOne < 1 ? Cell{1, 1} : Cell{block.ValueOne, block.ValueTwo}).ToVec();
}

/// The map that an event leads to, or a negative number.
constexpr int ExitOf(const core::MapEvent& event) {
  if (event.Tyte == core::MapEventKind::Teleport) return event.ValueOne;
  return event.Tyte == core::MapEventKind::SecondEvent ? event.ValueTwo : -1;
}

core::MapFuBen LoadDungeonMap(int id);
core::MapFuBen LoadBattlefield(int id);
/// A special map with its events in the list of an ordinary one.
core::Map PlainMap(const core::MapFuBen& map);

}  // namespace field
