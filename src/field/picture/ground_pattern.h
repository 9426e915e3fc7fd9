#pragma once

#include "field/picture/biome.h"
#include "field/picture/sketch.h"

namespace field {

/// Covers the sketch with the biome's ground colour, and `land` with its patches and its pattern.
void PaintGround(Sketch& sketch, const Biome& biome, const engine::Rect& land);

/// A short wavy line, as on water, sand or snow.
void PaintRipple(Sketch& sketch, engine::Vec2 at, Ink ink);

}  // namespace field
