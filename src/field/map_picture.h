#pragma once

#include <memory>
#include <string>

#include "core/records/maps.h"
#include "engine/draw_list.h"

namespace field {

/// A map as it looks on the field, with a rim of its surroundings.
struct MapPicture {
  std::shared_ptr<const engine::Illustration> illustration;
  /// The cells that it covers.
  engine::Rect area;

  /// Where a cell lies, measured from the centre, when the picture is shown at `shown_size`.
  engine::Vec2 PlaceOf(core::DataPos cell, engine::Vec2 shown_size) const {
    return {(static_cast<float>(cell.PosX) - area.x) / area.w * shown_size.x,
            (static_cast<float>(cell.PosY) - area.y) / area.h * shown_size.y};
  }
  /// The size that keeps its proportions at that width.
  engine::Vec2 SizeAt(float width) const { return {width, width * area.h / area.w}; }
};

/// Composes the picture at `path` from that path's biome and the map's data.
MapPicture ComposeMapPicture(const core::Map& map, const std::string& path);

/// "MapSprite/3": the picture path of a row of the map table. As a sprite it is the map's emblem.
std::string MapPicturePath(int map_id);

inline MapPicture ComposeMapPicture(const core::Map& map) {
  return ComposeMapPicture(map, MapPicturePath(map.MapId));
}

}  // namespace field
