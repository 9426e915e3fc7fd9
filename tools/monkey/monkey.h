#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random.h"
#include "harness/game.h"

namespace monkey {

/// Something that must never happen, however the game is handled.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Handles a running game at random.
class Monkey {
 public:
  Monkey(harness::Game& game, engine::Random& random) : game_(game), random_(random) {}

  /// One tap, drag, hold, turn of the wheel, bit of typing or wait.
  void Act();
  /// Works back to the manor or to a party that is free to walk. Throws Fault when there is no way.
  void FindTheWayOut();

  /// The paths of texts that were seen to spill out of their place.
  const std::set<std::string>& overflowing() const { return overflowing_; }

 private:
  struct Target {
    engine::Node* node = nullptr;
    engine::Vec2 point;
  };

  std::vector<Target> Targets() const;
  engine::Vec2 AnyPoint();
  /// A point on some control, or anywhere when there is none.
  engine::Vec2 AnyControl();
  bool IsFree() const;
  void AfterAction();

  void Tap();
  void DoubleTap();
  void TapAnywhere();
  void Walk();
  void Drag();
  void Hold();
  void Wheel();
  void Type();
  void Wait();
  void Look();

  harness::Game& game_;
  engine::Random& random_;
  std::set<std::string> overflowing_;
};

}  // namespace monkey
