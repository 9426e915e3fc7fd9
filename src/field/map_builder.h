#pragma once

#include <string>

#include "core/records/maps.h"

namespace field {

/// Builds a map, replacing whatever was on the field, and stands the party on start `starid`.
void GMap(const core::Map& map, int starid);
/// Builds a dungeon map or a battlefield with the picture at that path.
void GMap(const core::MapFuBen& map, int starid, const std::string& picture);

/// Stops the party and removes the map's objects with all that they had queued.
void ClearField();

std::string DungeonMapPicturePath(int id);
std::string BattlefieldPicturePath(int id);

}  // namespace field
