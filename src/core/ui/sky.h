#pragma once

#include "core/clock.h"
#include "engine/draw_list.h"

namespace ui {

/// The sky over the manor at one time of day, outside and through its windows.
struct Sky {
  engine::Color zenith;
  engine::Color horizon;
  engine::Color orb;  ///< The sun or the moon.
  engine::Vec2 orb_place;
  engine::Color cloud;
  /// The light that falls on the manor.
  engine::Color ambient;
  bool starry = false;
};

/// For dawn, day, evening and night.
const Sky& SkyAt(core::TimeSlot time);

}  // namespace ui
