#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/draw/pixels.h"

namespace platform {

/// A draw list with the pixels that each of its commands may touch.
struct PlacedList {
  engine::DrawList commands;
  std::vector<Area> bounds;
};

/// Areas of `screen`, not overlapping, outside which the two lists give the same pixels.
std::vector<Area> FindDamage(const PlacedList& before, const PlacedList& after, const Area& screen);

}  // namespace platform
