/*
 * Drives the game clock by frames and by AdvanceClock, then reads what follows from it: the hour,
 * the weather of each map, how far the player sees and what the labels say. StandOnMap puts the
 * player on a one-map world so that SetTimeEvent can be tested without a walk.
 */
#include "core/hooks.h"
#include "core/manage.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/game_test.h"

namespace core {
namespace {

class Clock : public support::GameTest {
 protected:
  static void StandOnMap(int hour, Weather weather, MapSky sky = MapSky::Normal) {
    GameHooks().RevealFog = [] {};
    core::Game().field = true;
    core::Game().InMap.WeatherType = sky;
    core::Game().MapHour = static_cast<std::uint8_t>(hour);
    // One entry is enough only while the current map is the first.
    core::Game().MapWeatherList = {weather};
    SetTimeEvent();
  }
};

TEST_F(Clock, AnHourPassesEachMinuteAndNeverTwoInAFrame) {
  Manage& game = core::Game();
  int keep_alives = 0;
  GameHooks().OnLine = [&] { ++keep_alives; };
  game.MapHour = 59;
  game.t = 125;
  Frames(1);
  EXPECT_EQ(game.MapHour, 60);
  EXPECT_TRUE(Sees("傍晚"));
  game.noyun = true;
  Frames(2);
  EXPECT_EQ(game.MapHour, 61);
  // Three frames add 0.1 to 125 and two hours take off 120. The 125 holds two whole hours from the
  // start, yet the first frame spends only one of them.
  EXPECT_NEAR(game.t, 5.1f, 0.01f);
  EXPECT_EQ(keep_alives, 1);
  EXPECT_EQ(game.DayGameTime, 2);

  game.star = false;
  Frames(3);
  EXPECT_NEAR(game.t, 5.1f, 0.01f);
}

TEST_F(Clock, ANewDayRollsEachMapsWeatherByItsWeights) {
  Manage& game = core::Game();
  game.MapList.resize(3);
  // Rain has to be certain although a 50 follows its 100, so weights aren't shares of their sum;
  // as shares, rain would come in two of three rolls.
  game.MapList[0].Weather = {0, 0, 100, 50};
  game.MapList[1].Weather = {};
  game.MapList[2].Weather = {0, 0, 0, 0, 0, 100};
  game.MapHour = 179;
  AdvanceClock(61);
  EXPECT_EQ(game.MapHour, 0);
  EXPECT_EQ(game.MapWeatherList, (std::vector{Weather::Rain, Weather::Clear, Weather::Snow}));
}

TEST_F(Clock, TimeAndWeatherNarrowTheSight) {
  // The figures fit one factor for the hour times one for the weather: the light is 2 times the
  // product, the sight 1024 times its square, rounded. Thunder at hour 90 gives 0.8 times 0.85, or
  // 0.68, hence 1.36 and 473. The hours 149 and 150 lie on both sides of a change.
  const std::tuple<int, Weather, int, float> cases[] = {
      {10, Weather::Clear, 1024, 2},     {10, Weather::Thunder, 740, 1.7f},
      {60, Weather::Fog, 672, 1.62f},    {150, Weather::Thunder, 599, 1.53f},
      {149, Weather::Clear, 655, 1.6f},  {90, Weather::Snow, 531, 1.44f},
      {90, Weather::Thunder, 473, 1.36f}};
  for (const auto& [hour, weather, sight, light] : cases) {
    StandOnMap(hour, weather);
    EXPECT_EQ(core::Game().RSize, sight);
    EXPECT_FLOAT_EQ(core::Game().PlayerLight->outer_radius, light);
    EXPECT_EQ(core::Game().WeatherCanvas->active(), weather != Weather::Clear);
  }
  core::Game().yijie = true;
  SetTimeEvent();
  EXPECT_EQ(core::Game().RSize, 1024);
}

TEST_F(Clock, AnUnknownSkyHidesTheWeatherButKeepsItsLight) {
  StandOnMap(10, Weather::Rain, MapSky::Unknown);
  // Rain's 0.9 alone gives 829. The Night slot adds no darkness of its own here, or the sight
  // would be 531.
  EXPECT_EQ(core::Game().RSize, 829);
  EXPECT_EQ(core::Game().timeSlot, TimeSlot::Night);
  EXPECT_EQ(core::Game().TimeInterval->text + core::Game().WeatheText->text, "未知（未知）");
  EXPECT_FALSE(core::Game().WeatherCanvas->active());
}

}  // namespace
}  // namespace core
