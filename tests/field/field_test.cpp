/*
 * Implements the fixture that the field tests share: a strong follower, feeble enemies, and a
 * small map built from each test's own events. SetUp prepares the team, Enter or EnterSpecial
 * builds the map and goes there, and then TapCell and Walk move the party through real taps. All
 * of it works on the global game state, so a test's changes must follow SetUp, and changes that
 * affect map building must precede Enter.
 */
#include "field/field_test.h"

#include "battle/battle.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/map_builder.h"
#include "field/map_data.h"
#include "field/state.h"
#include "model/roster.h"
#include "model/state.h"

namespace field {
namespace {

constexpr int kPlatis = 5;

core::DataPos PosOf(Cell cell) {
  return {static_cast<std::int16_t>(cell.x), static_cast<std::int16_t>(cell.y)};
}

core::MapFuBen SmallMap(const std::vector<core::MapEventFuBen>& events, core::DataPos start) {
  core::MapFuBen map;
  map.MapId = 1;
  map.MapLevel = 1;
  map.MapName = "试验场";
  map.MaxX = map.MaxY = 12;
  map.StarPosList = {start};
  // Borrows the first map's enemy teams, so enemy events have someone to place.
  map.EnemyTeamList = core::Game().MapList.at(0).EnemyTeamList;
  map.MapEventList = events;
  return map;
}

}  // namespace

void FieldTest::SetUp() {
  // The base class comes first, as everything below alters the game it sets up.
  GameTest::SetUp();
  const model::RolePtr champion = model::NewRole(kPlatis, 3);
  champion->Level = 45;
  champion->UpData();
  for (core::Enemy& enemy : game().EnemyList) enemy.Hp = enemy.Att = 1;
  model::State().FightTeam.Set(0, 1, champion, true);
  // Clear weather everywhere keeps weather conditions from varying between runs.
  std::ranges::fill(game().MapWeatherList, core::Weather::Clear);
}

core::MapEventFuBen FieldTest::Event(Kind kind, Cell cell, int one, int two, std::string text) {
  core::MapEventFuBen event;
  event.PosList = {PosOf(cell)};
  event.Point = 100;
  event.Tyte = kind;
  event.ValueOne = static_cast<std::int16_t>(one);
  event.ValueTwo = static_cast<std::int16_t>(two);
  event.MiaoShu = std::move(text);
  return event;
}

void FieldTest::Enter(const std::vector<core::MapEventFuBen>& events) {
  GMap(PlainMap(SmallMap(events, PosOf(kStart))), 0);
  GoFieldIn();
  Frames(3);
}

void FieldTest::EnterSpecial(const std::vector<core::MapEventFuBen>& events) {
  // Skips PlainMap and passes a picture path, which is what sets a dungeon map apart.
  GMap(SmallMap(events, PosOf(kStart)), 0, DungeonMapPicturePath(0));
  GoFieldIn();
  Frames(3);
}

void FieldTest::TapCell(Cell cell) { TapAt(game().MainCamera->WorldToScreen(cell.ToWorld())); }

void FieldTest::Walk(Cell cell) {
  TapCell(cell);
  // Standing still doesn't mean having arrived, since a battle or a question can stop the party on
  // the way.
  ASSERT_TRUE(RunUntil([] { return !State().moving; }));
}

Cell FieldTest::PartyCell() { return NearestCell(game().PlayerRole->position); }

bool FieldTest::IsFree() { return game().field && !game().NoMove && !State().moving; }

void FieldTest::WinBattle() {
  // Waits for the start first, otherwise the second wait would be over before the battle began.
  ASSERT_TRUE(RunUntil(battle::InBattle));
  ASSERT_TRUE(RunUntil([] { return !battle::InBattle(); }, 300));
  ASSERT_TRUE(game().field) << "the team lost";
}

int FieldTest::WeakTeam() { return game().MapList.at(0).EnemyTeamList.front(); }

}  // namespace field
