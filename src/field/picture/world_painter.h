#pragma once

#include <memory>
#include <vector>

#include "core/records/maps.h"
#include "engine/draw_list.h"
#include "field/picture/biome.h"

namespace field {

/// Where a map lies on the world map, in canvas units from its centre.
inline engine::Vec2 WorldPlace(const Biome& biome) {
  return {static_cast<float>(biome.WorldX), static_cast<float>(biome.WorldY)};
}

/// A chart of the continent: the open maps in their own colours, joined by the roads that leave
/// them, and clouds over the rest.
std::shared_ptr<const engine::Illustration> PaintWorld(engine::Vec2 size,
                                                       const std::vector<core::Map>& maps,
                                                       const std::vector<bool>& open,
                                                       const BiomeTable& table);

}  // namespace field
