#pragma once

#include <memory>

#include "core/clock.h"
#include "engine/draw_list.h"

namespace app {

/// The colour of the light that falls on the manor.
engine::Color AmbientLight(core::TimeSlot time);

// Each of these covers the canvas.

/// The manor's valley without its buildings.
std::shared_ptr<const engine::Illustration> GroundsPicture(core::TimeSlot time);
/// The castle on its crag, on a frosty night.
std::shared_ptr<const engine::Illustration> TitlePicture();

}  // namespace app
