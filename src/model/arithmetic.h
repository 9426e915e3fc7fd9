#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/numeric.h"

namespace model {

/// Adds to an 8- or 16-bit field, which wraps around.
template <typename Narrow>
constexpr void AddWrapping(Narrow& field, std::int64_t amount) {
  field = static_cast<Narrow>(std::int64_t{field} + amount);
}

// The figures of a follower and of its skills stop at the limits of `int` where the most that a
// piece can carry would take them past: eight pieces of sixteen base and four random affixes each
// sum to some ten million at most, but their products don't stay in range. The products below
// also come as `std::int64_t`, so that a sum of them stops only once, at its end.

/// Far past the range of `int`: beyond it, an amount takes any figure to the same limit.
inline constexpr std::int64_t kFarPastInt = std::int64_t{1} << 40;

/// Adds to a figure.
constexpr void AddSaturating(int& field, std::int64_t amount) {
  field = engine::Saturate<int>(field + std::clamp(amount, -kFarPastInt, kFarPastInt));
}

constexpr void SubtractSaturating(int& field, std::int64_t amount) {
  field = engine::Saturate<int>(field - std::clamp(amount, -kFarPastInt, kFarPastInt));
}

/// Multiplies a figure.
constexpr void MultiplySaturating(int& field, int factor) {
  field = engine::Saturate<int>(std::int64_t{field} * factor);
}

/// `percent` of a value, truncated.
template <class Int = int>
constexpr Int Percent(int value, int percent) {
  const std::int64_t share = std::int64_t{value} * percent / 100;
  if constexpr (sizeof(Int) < sizeof(std::int64_t)) {
    return engine::Saturate<Int>(share);
  } else {
    return share;
  }
}

/// Lengthens a duration, which stops at the longest that a float holds.
inline void AddFinite(float& seconds, float amount) { seconds = engine::Finite(seconds + amount); }

/// `percent` of a duration.
constexpr float PercentOfTime(float seconds, int percent) {
  return seconds * static_cast<float>(percent) / 100.0F;
}

/// `value` × `factor` / `divisor` in single precision, rounded up.
template <class Int = int>
Int CeilRatio(std::int64_t value, int factor, int divisor) {
  return engine::CeilToInt<Int>(static_cast<float>(value) * static_cast<float>(factor) /
                                static_cast<float>(divisor));
}

template <class Int = int>
Int CeilPercent(std::int64_t value, int percent) {
  return CeilRatio<Int>(value, percent, 100);
}

/// `value` × `factor` in single precision, rounded up.
template <class Int = int>
Int CeilTimes(std::int64_t value, float factor) {
  return engine::CeilToInt<Int>(static_cast<float>(value) * factor);
}

/// `value` / `divisor` in single precision, rounded half to even.
inline int RoundRatio(int value, int divisor) {
  return engine::RoundToInt(static_cast<float>(value) / static_cast<float>(divisor));
}

}  // namespace model
