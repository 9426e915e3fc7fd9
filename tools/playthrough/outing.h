#pragma once

// The party away from home.

#include "playthrough/geography.h"
#include "playthrough/walking.h"

namespace playthrough {

/// One stretch of purposeful walking. Each operation gives up, and returns false, when the party
/// is wiped out or too hurt to go on.
class Outing {
 public:
  /// `spare_strength` keeps the party out of every fight that it was not sent to.
  Outing(Hands& hands, bool spare_strength) : hands_(hands), spare_strength_(spare_strength) {}

  /// Gets to a map, from the manor or from the field.
  bool TravelTo(int map);
  /// Walks into the nearest object that yields the quarry; false also when there is none left.
  bool Seek(Quarry quarry);
  /// Takes on the map's enemies and picks up what lies about, until nothing is left.
  void Sweep();
  void GoHome();

 private:
  bool Touch(const MarkerTest& wanted);
  bool TakeExit(int map);
  bool IsFairGame(const engine::Node& marker) const;
  bool IsWorthADetour(const engine::Node& marker) const;

  Hands& hands_;
  bool spare_strength_;
};

}  // namespace playthrough
