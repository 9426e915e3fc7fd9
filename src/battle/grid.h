#pragma once

// The followers' grid: cells 0-2 are the front row, 3-5 the back row.

#include <array>

#include "model/team.h"

namespace battle {

inline constexpr int kCellCount = model::kFormationCells;
inline constexpr int kColumnCount = 3;

constexpr int RowOf(int cell) { return cell / kColumnCount; }
constexpr int ColumnOf(int cell) { return cell % kColumnCount; }
constexpr bool IsBackRow(int cell) { return cell >= kColumnCount; }

/// What is coming to one cell, or lying on it.
struct CellThreat {
  bool strike = false;  ///< A strike is aimed at the cell: stepping off avoids it.
  bool soak = false;    ///< A strike explodes on everybody unless somebody stands here.
  bool locked = false;  ///< In the area of a strike that follows its target.
  bool share = false;   ///< That strike is divided among those it hits.
  bool cover = false;   ///< Its target stands here, and one in front would take the strike.
  bool zone = false;    ///< The ground hurts whoever stands here.
  bool trap = false;

  bool operator==(const CellThreat&) const = default;
  /// Whether a follower is better off elsewhere.
  bool Avoid() const { return strike || zone || trap; }
};

using Threats = std::array<CellThreat, kCellCount>;

}  // namespace battle
