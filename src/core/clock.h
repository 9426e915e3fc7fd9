#pragma once

// The game clock: an hour a minute, 180 hours a day, and each map's weather.

#include <cstdint>
#include <string_view>

namespace core {

inline constexpr int kHoursPerDay = 180;

enum class TimeSlot : int { Dawn = 0, Day = 1, Evening = 2, Night = 3, Unknown = 9 };
enum class Weather : std::uint8_t { Clear, Wind, Rain, Thunder, Fog, Snow };

TimeSlot TimeSlotAt(int hour);
/// "白天", "傍晚", ….
std::string_view TimeSlotName(TimeSlot slot);
/// "晴天", "大风", ….
std::string_view WeatherName(Weather weather);

/// Lets a frame's time pass, and with it at most one game hour.
void AdvanceClock(float frame_time);
/// Rolls every map's weather.
void NewWeather();
/// Applies the time of day and, on the field, the map's weather: labels, overlay, light and fog.
void SetTimeEvent();
void SetWeatherSlot(Weather weather);
/// Jumps to an hour, with new weather.
void SetMapHour(int hour);
/// Hides the weather overlay and labels the weather "（未知）".
void HideWeather();

}  // namespace core
