#pragma once

// The conversions that the rules use. Each is defined for every input: values out of range
// saturate and NaN becomes 0.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// Drops the fraction.
template <std::signed_integral Int = int, std::floating_point Real>
Int Truncate(Real value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

template <std::signed_integral Int = int, std::floating_point Real>
Int CeilToInt(Real value) {
  return Truncate<Int>(std::ceil(value));
}

template <std::signed_integral Int = int, std::floating_point Real>
Int FloorToInt(Real value) {
  return Truncate<Int>(std::floor(value));
}

/// Rounds to the nearest integer, halves to even.
template <std::signed_integral Int = int, std::floating_point Real>
Int RoundToInt(Real value) {
  return Truncate<Int>(std::nearbyint(value));
}

/// Keeps the low bits: `Wrap<std::uint8_t>(300)` is 44.
template <std::integral Int>
constexpr Int Wrap(std::int64_t value) {
  return static_cast<Int>(value);
}

/// Stops at the limits of a type narrower than 64 bits: `Saturate<std::uint8_t>(300)` is 255.
template <std::integral Int>
requires(sizeof(Int) < sizeof(std::int64_t)) constexpr Int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<Int>;
  if (value > Limits::max()) return Limits::max();
  if (value < Limits::min()) return Limits::min();
  return static_cast<Int>(value);
}

/// Stops a product at the largest finite values, so that it never meets 0 as an infinity: NaN
/// becomes 0.
inline float Finite(float value) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return 0;
  return value > kLargest ? kLargest : value < -kLargest ? -kLargest : value;
}

/// A power rounded once to single precision, so that it is the same with every maths library.
inline float Pow(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

/// Whether `index` is a position in `list`.
template <class List>
constexpr bool InRange(const List& list, std::int64_t index) {
  return index >= 0 && index < static_cast<std::int64_t>(list.size());
}

}  // namespace engine
