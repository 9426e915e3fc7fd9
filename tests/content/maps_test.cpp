/*
 * Checks that the game's maps can be played. A flood fill from a map's first start gives the cells
 * a player can walk to, and the map's starts and events are held against that set. CheckMap joins
 * the helpers and hands an event on to CheckValues, which reads its values according to its kind.
 * Battlefields and one dungeon map go through the same checks once PlainMap has turned them into
 * maps. A second flood fill, over map ids, tests that the maps are linked.
 */
#include <algorithm>

#include "content/content_test.h"
#include "field/ids.h"
#include "field/map_data.h"

namespace {

using field::Cell;
using field::CellOf;
using Kind = core::MapEventKind;

// Both edges are inclusive, so a map with MaxX 9 has ten columns. Only Block events close cells,
// each with a rectangle around its first position; a block without a position makes at(0) throw.
bool IsOpen(const core::Map& map, Cell cell) {
  const auto blocks = [cell](const core::MapEvent& event) {
    return event.Tyte == Kind::Block &&
           engine::Rect::Around(CellOf(event.PosList.at(0)).ToVec(), field::BlockCells(event))
               .Contains(cell.ToVec());
  };
  return cell.x >= 0 && cell.y >= 0 && cell.x <= map.MaxX && cell.y <= map.MaxY &&
         std::ranges::none_of(map.MapEventList, blocks);
}

/// The cells that can be walked to from the first start.
std::set<std::pair<int, int>> WalkableCells(const core::Map& map) {
  std::set<std::pair<int, int>> reached;
  std::vector<Cell> frontier{CellOf(map.StarPosList.at(0))};
  while (!frontier.empty()) {
    const Cell cell = frontier.back();
    frontier.pop_back();
    // A cell is tested when it is taken out, not when it is pushed, so the start is tested too and
    // a blocked start leaves the set empty. Refusing a cell that was seen before is what ends the
    // fill.
    if (!IsOpen(map, cell) || !reached.emplace(cell.x, cell.y).second) continue;
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      frontier.push_back(cell + step);
    }
  }
  return reached;
}

bool IsSureWayHome(const core::MapEvent& event) {
  const bool leads_home = (event.Tyte == Kind::Event && event.ValueOne < 0) ||
                          (event.Tyte == Kind::Teleport && event.ValueOne == field::kTown);
  return leads_home && event.Point >= 100 && event.Condition == 0;
}

class MapContent : public ContentTest {
 protected:
  static void CheckMap(const core::Map& map) {
    const auto walkable = WalkableCells(map);
    const auto expect_walkable = [&](const char* list, const std::vector<core::DataPos>& cells) {
      for (const auto& [x, y] : cells) {
        EXPECT_TRUE(walkable.contains({x, y})) << list << ": can't walk to " << x << "," << y;
      }
    };
    expect_walkable("StarPosList", map.StarPosList);
    ExpectRows("EnemyTeamList", map.EnemyTeamList, game().EnemyTeamList);
    ExpectRows("CollectList", map.CollectList, game().CollectionList);
    EXPECT_TRUE(std::ranges::any_of(map.MapEventList, IsSureWayHome)) << "no way home";
    for (std::size_t i = 0; i < map.MapEventList.size(); ++i) {
      SCOPED_TRACE(fmt::format("MapEventList[{}]", i));
      const core::MapEvent& event = map.MapEventList[i];
      EXPECT_FALSE(event.PosList.empty());
      // A block closes its own position, so only the other kinds have to stand on walkable cells.
      if (event.Tyte != Kind::Block) expect_walkable("PosList", event.PosList);
      CheckValues(map, event);
    }
  }

  static void CheckValues(const core::Map& map, const core::MapEvent& event) {
    if (event.Tyte == Kind::Enemy || event.Tyte == Kind::Boss) {
      ExpectRow("ValueOne", event.ValueOne, game().EnemyTeamList);
      // With ValueOne 0 the team is drawn from the map's own list, which then must not be empty.
      EXPECT_TRUE(event.ValueOne != 0 || !map.EnemyTeamList.empty()) << "no team to draw";
    } else if (event.Tyte == Kind::Teleport && event.ValueOne >= 0) {
      ExpectRow("ValueTwo", event.ValueTwo, game().MapList.at(event.ValueOne).StarPosList);
    } else if (event.Tyte == Kind::LocalTeleport) {
      // The target has to be open, but may lie where walking alone doesn't lead.
      EXPECT_TRUE(IsOpen(map, {event.ValueOne, event.ValueTwo})) << "its target is blocked";
    } else if (event.Tyte == Kind::DungeonMap) {
      ExpectRow("ValueTwo", event.ValueTwo, field::LoadDungeonMap(event.ValueOne).StarPosList);
    }
  }
};

TEST_F(MapContent, EverythingOnAMapCanBeWalkedToAndThereIsAWayHome) {
  ForEachRow("Maps", game().MapList, &core::Map::MapId, [this](const core::Map& map) {
    ExpectOwnName("MapName", map.MapName);
    CheckMap(map);
  });
  for (int id = 0; id < ids::kBattlefieldCount; ++id) {
    SCOPED_TRACE(fmt::format("BattleSJ{}.json", id));
    EXPECT_EQ(field::LoadBattlefield(id).MapId, id);
    CheckMap(field::PlainMap(field::LoadBattlefield(id)));
  }
  SCOPED_TRACE("FuBenSJ0.json");
  CheckMap(field::PlainMap(field::LoadDungeonMap(0)));
}

TEST_F(MapContent, EveryMapCanBeReachedFromTheFirst) {
  std::set<int> reached;
  for (std::vector<int> frontier{0}; !frontier.empty();) {
    const int id = frontier.back();
    frontier.pop_back();
    // An exit below 0 leads to no row of the table. Skipping maps seen before lets two maps lead
    // to each other without an endless loop.
    if (id < 0 || !reached.insert(id).second) continue;
    for (const core::MapEvent& event : game().MapList.at(id).MapEventList) {
      frontier.push_back(field::ExitOf(event));
    }
  }
  for (const core::Map& map : game().MapList) {
    EXPECT_TRUE(reached.contains(map.MapId)) << "Maps.json, row " << map.MapId;
  }
}

}  // namespace
