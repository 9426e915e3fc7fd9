#pragma once

// Map data and routes count in cells of half a world unit.

#include "engine/geometry.h"
#include "engine/numeric.h"

namespace field {

inline constexpr float kCellSize = 0.5f;

struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
  constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  constexpr engine::Vec2 ToVec() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  constexpr engine::Vec2 ToWorld() const { return ToVec() * kCellSize; }
};

inline Cell NearestCell(engine::Vec2 world) {
  return {engine::RoundToInt(world.x / kCellSize), engine::RoundToInt(world.y / kCellSize)};
}

}  // namespace field
