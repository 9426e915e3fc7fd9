#pragma once

// Which map holds what, and how the maps are joined.

#include <optional>
#include <vector>

#include "core/manage.h"

namespace playthrough {

/// Something to be found on a map.
struct Quarry {
  enum class Kind { Event, Plot, Enemy, Raw, Consumable, Piece };
  Kind kind{};
  int id = 0;
};

/// How many of the quarry a victory over a team yields, on average.
float YieldOf(const core::EnemyTeam& team, Quarry quarry);

/// The level at which the party can expect to beat a team on a map.
int LevelToBeat(const core::EnemyTeam& team, const core::Map& map);
/// The same for the map's ordinary enemies.
int LevelToRoam(const core::Map& map);
/// Whether a team is led by an enemy far stronger than the map's ordinary ones.
bool IsFormidable(const core::EnemyTeam& team, const core::Map& map);

struct Source {
  int map = 0;
  /// The level that the party should have.
  int level = 0;
};

/// The map within reach that offers most of the quarry to a party of `level`; failing that, the
/// one that asks least of it.
std::optional<Source> BestSource(Quarry quarry, int level);
/// The hardest map within reach that such a party can roam.
int TrainingGround(int level);

/// The maps on the shortest way, both ends included; empty when there is none.
std::vector<int> WayBetween(int from, int to);
/// The same from the nearest map that the world map lists.
std::vector<int> WayFromHome(int to);

}  // namespace playthrough
