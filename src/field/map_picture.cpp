/*
 * Turns a map record into its picture: the events become a layout of blocks, sites and spots, the
 * path selects the biome, and both go to the painter. The area comes from the same layout, so
 * picture and cells stay aligned.
 */
#include "field/map_picture.h"

#include <fmt/core.h>

#include "field/map_data.h"
#include "field/picture/map_painter.h"

namespace field {
namespace {

using Kind = core::MapEventKind;

/// Whether a road leads to the event. What wanders or is hidden has none.
bool IsSite(const core::MapEvent& event) {
  switch (event.Tyte) {
    case Kind::Event:
    case Kind::SecondEvent:
    case Kind::ThirdEvent:
    case Kind::Teleport:
    case Kind::LocalTeleport:
    case Kind::Dungeon:
    case Kind::DungeonMap:
    case Kind::Barrier:
    case Kind::Note:
    case Kind::Boss:
      // With several positions or a condition the event may stand elsewhere or be absent on a
      // visit, and a painted road would lead to nothing.
      return event.PosList.size() == 1 && event.Condition == 0;
    default:
      return false;
  }
}

MapLayout LayoutOf(const core::Map& map) {
  MapLayout layout;
  layout.max = {map.MaxX, map.MaxY};
  for (const core::DataPos start : map.StarPosList) layout.spots.push_back(CellOf(start));
  for (const core::MapEvent& event : map.MapEventList) {
    // Every possible position is entered, not just the one that a visit will draw.
    for (const core::DataPos position : event.PosList) {
      const Cell cell = CellOf(position);
      if (event.Tyte == Kind::Block) {
        layout.blocks.push_back(engine::Rect::Around(cell.ToVec(), BlockCells(event)));
      } else {
        (IsSite(event) ? layout.sites : layout.spots).push_back(cell);
      }
    }
  }
  return layout;
}

}  // namespace

MapPicture ComposeMapPicture(const core::Map& map, const std::string& path) {
  const BiomeTable table = BiomeTable::Load();
  const MapLayout layout = LayoutOf(map);
  return {PaintMap(layout, table.BiomeOf(path), table), PictureArea(layout)};
}

std::string MapPicturePath(int map_id) { return fmt::format("MapSprite/{}", map_id); }

}  // namespace field
