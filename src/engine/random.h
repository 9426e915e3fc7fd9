#pragma once

#include <cstdint>

namespace engine {

/// A seedable generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [low, high); `low` when the range is empty.
  int Int(int low, int high);
  /// Uniform between `low` and `high`.
  float Float(float low, float high);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// Draws from the running engine's generator, the one source of chance for the rules.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);

/// True `percent` times in a hundred.
inline bool Chance(int percent) { return RandomInt(0, 100) < percent; }

/// A uniformly chosen entry; throws when the list is empty.
template <class List>
decltype(auto) RandomEntry(List& list) {
  return list.at(RandomInt(0, static_cast<int>(list.size())));
}

}  // namespace engine
