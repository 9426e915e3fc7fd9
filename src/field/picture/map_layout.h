#pragma once

#include <vector>

#include "field/grid.h"

namespace field {

/// What of a map's data shows in its picture, in cells.
struct MapLayout {
  Cell max;
  std::vector<engine::Rect> blocks;
  /// Where roads lead: the exits and the places of interest.
  std::vector<Cell> sites;
  /// Where the party starts and other markers may stand.
  std::vector<Cell> spots;

  /// The ground of all the map's cells.
  engine::Rect Bounds() const {
    return engine::Rect::Around(max.ToVec() * 0.5f, max.ToVec() + engine::Vec2{1, 1});
  }
  bool IsOpen(Cell cell) const {
    const auto covers = [cell](const engine::Rect& rect) { return rect.Contains(cell.ToVec()); };
    return covers(Bounds()) && std::none_of(blocks.begin(), blocks.end(), covers);
  }
};

}  // namespace field
