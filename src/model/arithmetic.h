#pragma once

#include <cstdint>

#include "engine/numeric.h"

namespace model {

/// Adds to an 8- or 16-bit field, which wraps around.
template <typename Narrow>
constexpr void AddWrapping(Narrow& field, int amount) {
  field = static_cast<Narrow>(std::int64_t{field} + amount);
}

/// `percent` of a value, truncated.
constexpr int Percent(int value, int percent) {
  return static_cast<int>(std::int64_t{value} * percent / 100);
}

/// `percent` of a duration.
constexpr float PercentOfTime(float seconds, int percent) {
  return seconds * static_cast<float>(percent) / 100.0F;
}

/// `value` × `factor` / `divisor` in single precision, rounded up.
inline int CeilRatio(int value, int factor, int divisor) {
  return engine::CeilToInt(static_cast<float>(value) * static_cast<float>(factor) /
                           static_cast<float>(divisor));
}

inline int CeilPercent(int value, int percent) { return CeilRatio(value, percent, 100); }

/// `value` × `factor` in single precision, rounded up.
inline int CeilTimes(int value, float factor) {
  return engine::CeilToInt(static_cast<float>(value) * factor);
}

/// `value` / `divisor` in single precision, rounded half to even.
inline int RoundRatio(int value, int divisor) {
  return engine::RoundToInt(static_cast<float>(value) / static_cast<float>(divisor));
}

}  // namespace model
