/*
 * Loads dungeon and battlefield records by id and turns them into ordinary maps.
 */
#include "field/map_data.h"

#include <fmt/core.h>

#include "engine/resources.h"

namespace field {

core::MapFuBen LoadDungeonMap(int id) {
  return engine::LoadRecord<core::MapFuBen>(fmt::format("MapSprite/FuBenMap/FuBenSJ{}", id));
}

core::MapFuBen LoadBattlefield(int id) {
  return engine::LoadRecord<core::MapFuBen>(fmt::format("MapSprite/BattleMap/BattleSJ{}", id));
}

core::Map PlainMap(const core::MapFuBen& map) {
  core::Map plain = static_cast<const core::Map&>(map);
  // The special record has its own event list, which the slice above misses; here each event is
  // cut down to a MapEvent.
  plain.MapEventList.assign(map.MapEventList.begin(), map.MapEventList.end());
  return plain;
}

}  // namespace field
