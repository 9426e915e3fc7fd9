#pragma once

#include "field/picture/biome.h"
#include "field/picture/sketch.h"

namespace field {

/// Covers `land`, and a little more, with the biome's ground, its patches and its pattern.
void PaintGround(Sketch& sketch, const Biome& biome, const engine::Rect& land);

/// A short wavy line, as on water, sand or snow.
void PaintRipple(Sketch& sketch, engine::Vec2 at, Ink ink);

}  // namespace field
