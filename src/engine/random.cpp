/*
 * Steps a 64-bit state by a constant and scrambles it into each draw, so the seed fixes the whole
 * sequence.
 */
#include "engine/random.h"

#include "engine/engine.h"

namespace engine {

// SplitMix64. The standard distributions are avoided because they differ between libraries.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // Widened to 64 bits before subtracting, because a span such as -2000000000 to 2000000000
  // overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the unit value is not rounded up to 1.
  const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return low + (high - low) * unit;
}

int RandomInt(int low, int high) { return Current().random().Int(low, high); }

float RandomFloat(float low, float high) { return Current().random().Float(low, high); }

}  // namespace engine
