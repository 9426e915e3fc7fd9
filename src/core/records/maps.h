#pragma once

// The rows of field maps and of what stands on them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace core {

/// What a map event spawns.
enum class MapEventKind : std::uint8_t {
  Enemy = 0,
  Event = 1,
  Teleport = 2,  ///< To another map or home.
  Resource = 3,
  RawItem = 4,
  Plot = 5,
  Block = 6,
  LocalTeleport = 7,  ///< Within the map.
  SecondEvent = 8,    ///< An event point with another look.
  Dungeon = 9,
  DungeonMap = 10,
  Barrier = 11,
  Note = 12,
  Crystal = 13,
  Boss = 14,
  ThirdEvent = 15,  ///< An event point with a third look.
};

/// Whether a map follows the clock.
enum class MapSky : std::uint8_t {
  Normal = 0,
  AlwaysDay = 1,
  AlwaysNight = 2,
  Unknown = 3,
};

/// A position in half world units.
struct DataPos {
  std::int16_t PosX = 0;
  std::int16_t PosY = 0;
  JSON_FIELDS(PosX, PosY)
  bool operator==(const DataPos&) const = default;
};

/// One spawn entry.
struct MapEvent {
  std::vector<DataPos> PosList;  ///< Where it may appear.
  std::uint8_t Point = 0;        ///< Chance in percent; for raw materials, the luck needed.
  bool JY = false;               ///< Elite.
  MapEventKind Tyte{};
  std::int16_t ValueOne = 0;
  std::int16_t ValueTwo = 0;
  std::uint8_t Condition = 0;  ///< Tens: weather + 1; units: time of day + 1; 0: always.
  JSON_FIELDS(PosList, Point, JY, Tyte, ValueOne, ValueTwo, Condition)
};

struct Map {
  std::int16_t MapId = 0;
  std::int16_t MapLevel = 0;
  std::string MapName;
  std::int16_t MaxX = 0;
  std::int16_t MaxY = 0;
  std::int16_t MoreXiYou = 0;  ///< Extra chance of resonance equipment, per mille.
  std::vector<MapEvent> MapEventList;
  std::vector<DataPos> StarPosList;  ///< Start positions.
  /// The percentage of each weather; the rest is clear.
  std::vector<std::uint8_t> Weather;
  MapSky WeatherType{};
  std::vector<std::int16_t> EnemyTeamList;  ///< What team 0 in an event stands for.
  std::vector<std::int16_t> CollectList;    ///< The achievements that can be won here.
  std::vector<std::int16_t> ItemDropList;
  /// Unless 0, the least level that picks the tier of its drops.
  std::uint8_t JingYing = 0;
  JSON_FIELDS(MapId, MapLevel, MapName, MaxX, MaxY, MoreXiYou, MapEventList, StarPosList, Weather,
              WeatherType, EnemyTeamList, CollectList, ItemDropList, JingYing)
};

struct MapJsonList {
  std::vector<Map> allMaps;
  JSON_FIELDS(allMaps)
};

/// A spawn entry of a dungeon or a battlefield.
struct MapEventFuBen : MapEvent {
  std::string MiaoShu;  ///< What a barrier or a note says.
  JSON_FIELDS(PosList, Point, JY, Tyte, ValueOne, ValueTwo, Condition, MiaoShu)
};

/// The map of a dungeon (FuBen) or a battlefield. Its own event list replaces the base's.
struct MapFuBen : Map {
  std::vector<MapEventFuBen> MapEventList;
  JSON_FIELDS(MapId, MapLevel, MapName, MaxX, MaxY, MoreXiYou, MapEventList, StarPosList, Weather,
              WeatherType, EnemyTeamList, CollectList, ItemDropList, JingYing)
};

}  // namespace core
