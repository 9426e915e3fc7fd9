/*
 * Checks which objects the map builder places and under which conditions, and that the game's own
 * maps, pictures and roads can be built. Most cases lay out a few events, enter the map and count
 * the resulting objects by type. Appearance is decided while a map is built, so a changed quest,
 * timer or flag shows only after entering again.
 */
#include "field/map_builder.h"

#include "battle/state.h"
#include "field/field.h"
#include "field/field_test.h"
#include "field/ids.h"
#include "field/map_data.h"
#include "field/map_picture.h"
#include "field/objects/map_objects.h"
#include "field/objects/spawn.h"
#include "field/picture/biome.h"
#include "field/picture/roads.h"

namespace field {
namespace {

using core::TimeSlot;
using core::Weather;
using MapBuilder = FieldTest;

TEST(SpawnCondition, NamesAWeatherAndATimeOfDay) {
  const struct {
    int condition;
    Weather weather;
    TimeSlot time;
    // The tens digit names the weather and the ones digit the time of day, with 0 leaving either
    // open. So 23 holds in wind at evening but not at night or in rain, 40 asks only for thunder,
    // and 1 only for dawn.
    bool holds;
  } cases[] = {{0, Weather::Snow, TimeSlot::Unknown, true},
               {23, Weather::Wind, TimeSlot::Evening, true},
               {23, Weather::Wind, TimeSlot::Night, false},
               {23, Weather::Rain, TimeSlot::Evening, false},
               {40, Weather::Thunder, TimeSlot::Unknown, true},
               {1, Weather::Fog, TimeSlot::Dawn, true},
               {9, Weather::Clear, TimeSlot::Unknown, false}};
  for (const auto& [condition, weather, time, holds] : cases) {
    EXPECT_EQ(ConditionHolds(condition, weather, time), holds) << condition;
  }
}

TEST_F(MapBuilder, TheFebruaryEventLiftsOnlyTheEnemiesConditions) {
  auto enemy = Event(Kind::Enemy, {1, 1});
  auto gold = Event(Kind::Resource, {3, 3}, ZiYuan::kGold, 10);
  // SetUp made the weather clear, and 60 doesn't hold in it, so neither object appears at first.
  enemy.Condition = gold.Condition = 60;
  Enter({enemy, gold});
  EXPECT_EQ(game().MapEvents->ChildCount(), 0);
  game().AllShuaXin = true;
  Enter({enemy, gold});
  EXPECT_EQ(Objects<DiRen>().size(), 1u);
  EXPECT_TRUE(Objects<ZiYuan>().empty());
}

TEST_F(MapBuilder, AnEnemyEventFillsOneOrAllOfItsPositions) {
  auto pack = Event(Kind::Enemy, {1, 1});
  pack.PosList = {{1, 1}, {3, 1}, {5, 1}};
  Enter({pack});
  EXPECT_EQ(Objects<DiRen>().size(), 1u);
  // ValueTwo switches the enemy event from one of its positions to all three.
  pack.ValueTwo = 1;
  Enter({pack});
  EXPECT_EQ(Objects<DiRen>().size(), 3u);
  pack.Point = 0;
  Enter({pack});
  EXPECT_TRUE(Objects<DiRen>().empty());
}

TEST_F(MapBuilder, RareEnemiesAreAnnouncedAndElitesOnlyMarked) {
  auto enemy = Event(Kind::Enemy, {7, 5});
  enemy.JY = true;
  Enter({enemy});
  EXPECT_TRUE(Sees("精英·"));
  EXPECT_FALSE(Sees("不一样的气息"));
  enemy.JY = false;
  enemy.Point = 20;
  // With a chance of 20 in 100, sixty copies leave the map without any only about once in 650,000
  // runs.
  Enter(std::vector(60, enemy));
  EXPECT_TRUE(Sees("稀有·"));
  EXPECT_TRUE(Sees("不一样的气息"));
}

TEST_F(MapBuilder, QuestsDecideWhichEventPointsAndPlotsAppear) {
  constexpr int kQuest = 2;
  const core::TaskCondition goal = core::Quest(kQuest).Stage().TaskConditionList.at(0);
  // The plot event below is tied to this goal, so the case makes sense only if the goal is a plot.
  ASSERT_EQ(goal.TaskType, core::ConditionKind::Plot);
  const std::vector events{Event(Kind::Event, {1, 1}, 4, kQuest),
                           Event(Kind::Plot, {3, 3}, goal.Id)};
  // Rebuilds the map for each stage of the quest. The event point shows before the quest is taken,
  // the plot while its goal is open, and neither once the goal is met.
  const auto points_and_plots = [&] {
    Enter(events);
    return std::pair<int, int>(Objects<FieldEvents>().size(), Objects<PlotEvents>().size());
  };
  EXPECT_EQ(points_and_plots(), std::pair(1, 0));
  core::Quest(kQuest).Take();
  EXPECT_EQ(points_and_plots(), std::pair(0, 1));
  core::Quest(kQuest).ItemValue[0] = goal.Value;
  EXPECT_EQ(points_and_plots(), std::pair(0, 0));
}

TEST_F(MapBuilder, ACrystalNeedsTheServerItsTimerAndAnOrdinaryMap) {
  const std::vector crystal{Event(Kind::Crystal, {1, 1})};
  const struct {
    bool online;
    int hours;
    bool special;
    // Each of the first three cases breaks just one requirement, and 30 is the first value that
    // suffices.
    bool appears;
  } cases[] = {{false, 30, false, false},
               {true, 29, false, false},
               {true, 30, true, false},
               {true, 30, false, true}};
  for (const auto& [online, hours, special, appears] : cases) {
    game().serverok = online;
    game().MJHave = hours;
    special ? EnterSpecial(crystal) : Enter(crystal);
    EXPECT_EQ(!Objects<ZiYuan>().empty(), appears);
    // A crystal that appears uses up its timer, and one that doesn't leaves the hours as they
    // were.
    EXPECT_EQ(game().MJHave, appears ? 0 : hours);
  }
}

TEST_F(MapBuilder, OnlySpecialMapsDrawTheBossCountdown) {
  // A value outside the drawn range shows whether a map touched it. A dungeon map draws from 10 to
  // 14.
  battle::State().BossNumber = 99;
  Enter({});
  EXPECT_EQ(battle::State().BossNumber, 99);
  EnterSpecial({});
  EXPECT_NEAR(battle::State().BossNumber, 12, 2);
}

TEST_F(MapBuilder, EveryMapOfTheGameBuildsWithSpritesThatExist) {
  game().QiYun = 100;
  // Lifts the enemies' spawn conditions, so enemies that depend on weather or time are built too.
  game().AllShuaXin = true;
  for (const core::Map& map : game().MapList) {
    GoMap(map.MapId, 0);
    EXPECT_EQ(PartyCell(), CellOf(map.StarPosList[0]));
  }
  GoFuBenMap(0, 0);
  for (int id = 0; id < ids::kBattlefieldCount; ++id) GoBattlefield(id);

  const BiomeTable table = BiomeTable::Load();
  engine::Assets& assets = engine::Current().services().assets;
  for (const Biome& biome : table.allBiomes) {
    EXPECT_TRUE(assets.HasSprite(biome.Picture)) << biome.Picture;
    // Composes every biome on the same map, so all their stamps are checked whether or not a map
    // uses them.
    const MapPicture picture = ComposeMapPicture(game().MapList.at(9), biome.Picture);
    for (const auto& stamp : picture.illustration->stamps) {
      ASSERT_TRUE(assets.HasSprite(stamp.sprite)) << biome.Picture << ": " << stamp.sprite;
    }
  }
}

TEST(Roads, GoRoundWhatBlocksTheWayAndSkipWhatCannotBeReached) {
  // A block is given by its centre and size. The one at x 4 covers y 0 to 6, so the road from (7,
  // 1) to (1, 1) must pass below it at 7 or 8. The one at x 10 covers y 0 to 8, the full height,
  // so (12, 4) is cut off and gets no road.
  const MapLayout layout{.max = {12, 8},
                         .blocks = {{4, 3, 1, 7}, {10, 4, 1, 9}},
                         .sites = {{1, 1}, {12, 4}, {7, 1}},
                         .spots = {}};
  const std::vector<Road> roads = PlanRoads(layout);
  ASSERT_EQ(roads.size(), 1u);
  EXPECT_EQ(roads[0].front(), (Cell{7, 1}));
  EXPECT_EQ(roads[0].back(), (Cell{1, 1}));
  for (const Cell cell : roads[0]) EXPECT_TRUE(layout.IsOpen(cell)) << cell.x << "," << cell.y;
}

}  // namespace
}  // namespace field
