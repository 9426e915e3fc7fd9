#pragma once

// What there is to do, read from the quests' conditions and the party's needs.

#include <string>
#include <vector>

#include "playthrough/geography.h"

namespace playthrough {

struct Errand {
  enum class Kind {
    Receive,  ///< Talk to the visitor `npc`.
    Inspect,  ///< Tap the `building`.
    Seek,     ///< Find the `quarry` on the `map`.
  };

  Kind kind{};
  /// Stays the same while the errand is open.
  std::string name = {};
  int npc = 0;
  std::string building = {};
  Quarry quarry = {};
  int map = -1;
  /// The level that the party should have.
  int level = 0;
  /// It ends in a battle that the party should begin unhurt.
  bool hard = false;
  /// It goes before the errands that are merely easier.
  bool urgent = false;
};

std::vector<Errand> OpenErrands();

}  // namespace playthrough
