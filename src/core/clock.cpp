#include "core/clock.h"

#include <fmt/core.h>

#include <array>

#include "core/hooks.h"
#include "core/manage.h"
#include "engine/node.h"
#include "engine/numeric.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/world.h"

namespace core {
namespace {

/// The fog cleared in full daylight.
constexpr float kFullSight = 1024;

struct WeatherRow {
  std::string_view name;
  float light;
};
constexpr std::array<WeatherRow, 6> kWeathers{
    {{"晴天", 1}, {"大风", 0.9f}, {"下雨", 0.9f}, {"雷暴", 0.85f}, {"大雾", 0.9f}, {"下雪", 0.9f}}};

const WeatherRow* FindWeather(Weather weather) {
  const auto index = static_cast<std::size_t>(weather);
  return index < kWeathers.size() ? &kWeathers[index] : nullptr;
}

float Daylight(TimeSlot slot) {
  if (slot == TimeSlot::Night) return 0.8f;
  return slot == TimeSlot::Dawn || slot == TimeSlot::Evening ? 0.9f : 1;
}

void SetLight(float light) {
  Manage& game = Game();
  game.RSize = engine::RoundToInt(light * light * kFullSight);
  game.PlayerLight->inner_radius = 2 * light - 1;
  game.PlayerLight->outer_radius = 2 * light;
}

void SetTimeSlot(TimeSlot slot) {
  Game().timeSlot = slot;
  Game().TimeInterval->text = TimeSlotName(slot);
}

Weather RollWeather(const Map& map) {
  int roll = engine::RandomInt(0, 100);
  for (std::size_t index = 0; index < map.Weather.size(); ++index) {
    roll -= map.Weather[index];
    if (roll < 0) return static_cast<Weather>(index);
  }
  return Weather::Clear;
}

Weather WeatherHere() {
  const Manage& game = Game();
  if (game.fuben || !engine::InRange(game.MapWeatherList, game.InMap.MapId)) return Weather::Clear;
  return game.MapWeatherList[game.InMap.MapId];
}

/// Some maps have a sky of their own. The light still follows the clock.
void ApplyMapSky(MapSky sky) {
  if (sky == MapSky::AlwaysDay) SetTimeSlot(TimeSlot::Day);
  if (sky == MapSky::AlwaysNight) SetTimeSlot(TimeSlot::Night);
  if (sky == MapSky::Unknown) {
    Game().timeSlot = TimeSlot::Night;
    Game().TimeInterval->text = TimeSlotName(TimeSlot::Unknown);
    HideWeather();
  }
}

void PassHour() {
  Manage& game = Game();
  ++game.MJHave;
  TickQuests(0, ConditionKind::Hours);
  if (!game.noyun) GameHooks().OnLine();
  game.DayGameTime = engine::Saturate<std::int16_t>(game.DayGameTime + 1);
  game.t -= game.nexthouer;
  game.MapHour = static_cast<std::uint8_t>((game.MapHour + 1) % kHoursPerDay);
  if (game.MapHour == 0) NewWeather();
  SetTimeEvent();
}

}  // namespace

TimeSlot TimeSlotAt(int hour) {
  if (hour < 60) return TimeSlot::Day;
  if (hour < 90) return TimeSlot::Evening;
  return hour < 150 ? TimeSlot::Night : TimeSlot::Dawn;
}

std::string_view TimeSlotName(TimeSlot slot) {
  constexpr std::array<std::string_view, 4> kNames{"清晨", "白天", "傍晚", "夜晚"};
  const auto index = static_cast<std::size_t>(slot);
  return index < kNames.size() ? kNames[index] : "未知";
}

std::string_view WeatherName(Weather weather) {
  const WeatherRow* row = FindWeather(weather);
  return row ? row->name : "未知";
}

void AdvanceClock(float frame_time) {
  Manage& game = Game();
  game.t += frame_time;
  if (game.t > game.nexthouer) PassHour();
}

void NewWeather() {
  Manage& game = Game();
  game.MapWeatherList.clear();
  for (const Map& map : game.MapList) game.MapWeatherList.push_back(RollWeather(map));
}

void SetTimeEvent() {
  Manage& game = Game();
  if (game.yijie) {
    SetLight(1);
  } else {
    SetTimeSlot(TimeSlotAt(game.MapHour));
    if (game.field) {
      SetWeatherSlot(WeatherHere());
      ApplyMapSky(game.InMap.WeatherType);
    }
  }
  GameHooks().RevealFog();
}

void SetWeatherSlot(Weather weather) {
  Manage& game = Game();
  game.weatherSlot = weather;
  float light = Daylight(game.timeSlot);
  if (const WeatherRow* row = FindWeather(weather)) {
    game.WeatheText->text = fmt::format("（{}）", row->name);
    game.WeatherCanvas->SetActive(weather != Weather::Clear);
    light *= row->light;
  }
  SetLight(light);
}

void SetMapHour(int hour) {
  Game().MapHour = static_cast<std::uint8_t>(hour);
  NewWeather();
  SetTimeEvent();
}

void HideWeather() {
  Game().WeatheText->text = "（未知）";
  Game().WeatherCanvas->SetActive(false);
}

}  // namespace core
