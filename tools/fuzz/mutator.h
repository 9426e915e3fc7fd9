#pragma once

#include <iterator>
#include <string>

#include "engine/random.h"

namespace fuzz {

/// Spoils sound input a little, so that it gets past the first checks of its reader.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  /// Changes a few values, lists or keys, also in JSON that stands inside a string. Now and then
  /// it breaks the syntax instead.
  std::string Json(std::string json);
  /// Flips, drops, repeats or inserts bytes.
  std::string Bytes(std::string bytes);
  /// Pieces of tags, format fields, terminators and broken UTF-8, strung together.
  std::string Text();
  /// Mostly small, or at the edge of some integer type.
  std::int64_t Number();

  int Below(std::size_t bound) { return random_.Int(0, static_cast<int>(bound)); }
  bool OneIn(int times) { return random_.Int(0, times) == 0; }
  template <class List>
  auto& AnyOf(List& list) {
    return list[Below(std::size(list))];
  }
  engine::Random& random() { return random_; }

 private:
  engine::Random random_;
};

}  // namespace fuzz
