#pragma once

// The insides of the buildings, drawn behind or above what they list.

#include "engine/node.h"

namespace manor {

/// The part of the building panel that a picture leaves calm, for what is listed there.
inline constexpr engine::Rect kInteriorFloor = engine::Rect::FromEdges(-480, -690, 480, 90);

/// The roster grows long, so the tavern's picture is only a strip above this.
inline constexpr engine::Rect kTavernFloor = engine::Rect::FromEdges(-490, -700, 490, 410);

void AddHallInterior(engine::Node& content);
void AddTavernInterior(engine::Node& content);
void AddAltarInterior(engine::Node& content);

}  // namespace manor
