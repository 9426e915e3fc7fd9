#pragma once

#include <memory>

#include "engine/draw_list.h"
#include "field/picture/biome.h"
#include "field/picture/map_layout.h"

namespace field {

/// The cells that a map's picture covers: the map and some of its surroundings.
engine::Rect PictureArea(const MapLayout& layout);

std::shared_ptr<const engine::Illustration> PaintMap(const MapLayout& layout, const Biome& biome,
                                                     const BiomeTable& table);

}  // namespace field
