#pragma once

// The insides of the buildings whose lists are mostly short. Each fills the building panel.

#include "engine/node.h"

namespace manor {

/// The part of the building panel that a picture leaves calm, for what is listed there.
inline constexpr engine::Rect kInteriorFloor = engine::Rect::FromEdges(-480, -690, 480, 90);

void AddHallInterior(engine::Node& content);
void AddAltarInterior(engine::Node& content);

}  // namespace manor
