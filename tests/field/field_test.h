#pragma once

#include <string>
#include <vector>

#include "core/manage.h"
#include "field/grid.h"
#include "support/game_test.h"

namespace field {

/// Plays on small maps that each test lays out for itself, with one follower and feeble enemies.
class FieldTest : public support::GameTest {
 protected:
  using Kind = core::MapEventKind;
  static constexpr Cell kStart{5, 5};

  void SetUp() override;

  static core::Manage& game() { return core::Game(); }
  /// An event that always appears.
  static core::MapEventFuBen Event(Kind kind, Cell cell, int one = 0, int two = 0,
                                   std::string text = {});
  /// Builds a map of 12 × 12 cells under the id of map 1, and goes there.
  void Enter(const std::vector<core::MapEventFuBen>& events);
  /// The same as a dungeon map.
  void EnterSpecial(const std::vector<core::MapEventFuBen>& events);

  void TapCell(Cell cell);
  /// Taps a cell in view and waits until the party stands still.
  void Walk(Cell cell);
  static Cell PartyCell();
  /// Whether the party stands on the field and would follow a tap.
  static bool IsFree();

  /// Waits for a battle and lets the team win it.
  void WinBattle();
  /// An enemy team of the first map.
  static int WeakTeam();

  template <class Object>
  static std::vector<Object*> Objects() {
    std::vector<Object*> found;
    for (const engine::Node* node : game().MapEvents->Children()) {
      if (auto* object = node->Get<Object>()) found.push_back(object);
    }
    return found;
  }
};

}  // namespace field
