#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "field/fu_ben.h"
#include "field/raw_fog_of_war.h"

namespace field {

inline constexpr int kRiftCount = 16;

struct FieldState {
  // Saved.
  std::vector<bool> FindLieXi = std::vector<bool>(kRiftCount);  ///< The rifts that were found.
  std::int16_t LieXiShenDu = 0;                                 ///< The rift depth chosen last.

  // Walking.
  engine::Handle<engine::Node> RouteList;  ///< Its children, in order, are the route.
  engine::Vec2 EndPosition;   ///< Where the current step ends, or where the party stands.
  engine::Vec2 LastPosition;  ///< The end of the last step in which nothing happened.
  bool moving = false;
  float movespeed = 1;
  engine::RoutineHandle walk;
  RawFogOfWar RFOW;

  /// The map being played is a dungeon or a battlefield, so its id is not a row of `MapList`.
  bool on_special_map = false;

  FuBen FB;                   ///< The running dungeon's script.
  std::int16_t FBNumber = 0;  ///< The page that follows the dungeon's battle.
  engine::RoutineHandle page;
};

FieldState& State();

}  // namespace field
