/*
 * Works out where a quarry is best sought and how the maps join, reading the game's tables afresh
 * on each call and keeping no state. A map's yield is summed over its events and the drops of its
 * teams, counting a team only if the given level meets LevelToBeat. BestSource and TrainingGround
 * then rank the maps that a breadth-first search reaches from the listed ones. Map ids double as
 * indices into MapList.
 */
#include "playthrough/geography.h"

#include <algorithm>
#include <deque>

#include "field/map_data.h"
#include "playthrough/directions.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

using core::MapEventKind;
using Kind = Quarry::Kind;

/// Ordinary enemies are a fair match for a party this many levels below them.
constexpr int kHeadStart = 2;
constexpr int kFirstWorldLevel = 30;
/// A formidable leader has this many times the life of the map's sturdiest ordinary enemy.
constexpr int kFormidableLife = 2;

float Share(int percent) { return static_cast<float>(percent) / 100; }

bool Gives(const core::MoeDrop& drop, Quarry quarry) {
  if (drop.DropId != quarry.id) return false;
  if (quarry.kind == Kind::Piece) return drop.IsPiece();
  if (quarry.kind == Kind::Raw) return drop.Type == core::DropKind::RawItem;
  return quarry.kind == Kind::Consumable && drop.Type == core::DropKind::Consumable;
}

/// After the first ritual no enemy is below the world level.
int Risen(int level) {
  // A map of level 12 stays at 12 while the world level is 30 or less, and counts as 40 once the
  // world level is 40.
  const int world = core::Game().WordLevel;
  return world > kFirstWorldLevel ? std::max(level, world) : level;
}

auto LeaderLife(const core::EnemyTeam& team) {
  return core::Game().EnemyList.at(team.EnemyIDList.front()).Hp;
}

bool Marks(const core::MapEvent& event, Quarry quarry) {
  if (event.ValueOne != quarry.id) return false;
  switch (event.Tyte) {
    case MapEventKind::Event:
    case MapEventKind::SecondEvent:
    case MapEventKind::ThirdEvent:
      return quarry.kind == Kind::Event;
    case MapEventKind::Plot:
      return quarry.kind == Kind::Plot;
    case MapEventKind::RawItem:
      return quarry.kind == Kind::Raw && event.ValueTwo >= 0;
    default:
      return false;
  }
}

/// How much of the quarry one visit to a map gives a party of `level`.
float YieldOf(const core::Map& map, Quarry quarry, int level) {
  float total = 0;
  for (const core::MapEvent& event : map.MapEventList) {
    if (event.Condition != 0) continue;
    if (Marks(event, quarry) && level >= LevelToRoam(map)) total += 1;
    if (event.Tyte != MapEventKind::Enemy && event.Tyte != MapEventKind::Boss) continue;
    // ValueOne 0 stands for a draw from the map's whole team list, another value for that one
    // team.
    const std::vector teams = event.ValueOne == 0 ? map.EnemyTeamList : std::vector{event.ValueOne};
    const std::size_t spots = event.ValueTwo > 0 ? event.PosList.size() : 1;
    // With Point 50, four positions in use and two teams, each team is expected 0.5 * 4 / 2 = 1
    // time.
    const float each =
        Share(event.Point) * static_cast<float>(spots) / static_cast<float>(teams.size());
    for (const int id : teams) {
      const core::EnemyTeam& team = core::Game().EnemyTeamList.at(id);
      const float yield = YieldOf(team, quarry);
      if (yield > 0 && level >= LevelToBeat(team, map)) total += each * yield;
    }
  }
  return total;
}

std::vector<int> WayFromAny(const std::vector<int>& starts, int to) {
  const std::vector<core::Map>& maps = core::Game().MapList;
  std::vector<bool> seen(maps.size());
  std::deque<std::vector<int>> ways;
  const auto extend = [&](std::vector<int> way, int map) {
    if (seen.at(map)) return;
    seen[map] = true;
    way.push_back(map);
    ways.push_back(std::move(way));
  };
  // All starts are queued before the search begins, so the first way to arrive is the shortest
  // from any of them. If `to` is itself a start, the way is that one map.
  for (const int start : starts) extend({}, start);
  for (; !ways.empty(); ways.pop_front()) {
    if (ways.front().back() == to) return ways.front();
    for (const core::MapEvent& event : maps[ways.front().back()].MapEventList) {
      const int next = field::ExitOf(event);
      if (next >= 0 && IsPassable(event)) extend(ways.front(), next);
    }
  }
  return {};
}

std::vector<const core::Map*> MapsInReach() {
  std::vector<const core::Map*> maps;
  for (const core::Map& map : core::Game().MapList) {
    if (!WayFromHome(map.MapId).empty()) maps.push_back(&map);
  }
  return maps;
}

}  // namespace

float YieldOf(const core::EnemyTeam& team, Quarry quarry) {
  if (quarry.kind == Kind::Enemy) {
    return static_cast<float>(std::ranges::count(team.EnemyIDList, quarry.id));
  }
  float total = 0;
  for (const core::MoeDrop& drop : team.MoreDropList) {
    if (!Gives(drop, quarry)) continue;
    // Above 100 the chance encodes an amount: 103 yields 3, while 40 yields 0.4 and exactly 100
    // yields 1.
    const int amount = drop.DropChance - 100;
    total += amount > 0 ? static_cast<float>(amount) : Share(drop.DropChance);
  }
  return total;
}

// The comparison is strict: against ordinary leaders with 200 and 240 life, 500 is formidable and
// 480 is not. On a map without ordinary teams every team counts as formidable.
bool IsFormidable(const core::EnemyTeam& team, const core::Map& map) {
  return std::ranges::all_of(map.EnemyTeamList, [&team](int ordinary) {
    return LeaderLife(team) > kFormidableLife * LeaderLife(core::Game().EnemyTeamList.at(ordinary));
  });
}

int LevelToBeat(const core::EnemyTeam& team, const core::Map& map) {
  if (!IsFormidable(team, map)) return LevelToRoam(map);
  // At world level 20 a team of level 25 asks for 20; past world level 30 the result is the world
  // level itself.
  return std::min<int>(Risen(std::max(team.EnemyLevel, map.MapLevel)), core::Game().WordLevel);
}

int LevelToRoam(const core::Map& map) {
  // A party that waits for a book must still be able to go and find it.
  return std::min(Risen(map.MapLevel) - kHeadStart, PartyLevelCap());
}

std::optional<Source> BestSource(Quarry quarry, int level) {
  const std::vector<const core::Map*> maps = MapsInReach();
  // Raising the level one step at a time finds the least demanding source when `level` yields
  // nothing. At least one map must be in reach, because std::ranges::max needs a non-empty range.
  for (int needed = level; needed <= core::Game().WordLevel; ++needed) {
    const auto yield = [&](const core::Map* map) { return YieldOf(*map, quarry, needed); };
    const core::Map* best = std::ranges::max(maps, {}, yield);
    if (yield(best) <= 0) continue;
    return Source{best->MapId, needed > level ? needed : LevelToRoam(*best)};
  }
  return std::nullopt;
}

int TrainingGround(int level) {
  const auto worth = [level](const core::Map* map) {
    // Maps that are too hard score negative, so the easiest of them wins only if none can be
    // roamed. At level 10 and world level 30, maps of level 8, 12 and 15 score 8, 12 and -15.
    return Risen(map->MapLevel) - kHeadStart <= level ? map->MapLevel : -map->MapLevel;
  };
  return std::ranges::max(MapsInReach(), {}, worth)->MapId;
}

std::vector<int> WayBetween(int from, int to) { return WayFromAny({from}, to); }

std::vector<int> WayFromHome(int to) {
  std::vector<int> listed;
  for (const core::Map& map : core::Game().MapList) {
    if (core::Game().MapOpenList.at(map.MapId)) listed.push_back(map.MapId);
  }
  return WayFromAny(listed, to);
}

}  // namespace playthrough
