#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/manage.h"
#include "model/kinds.h"
#include "support/game_test.h"

namespace story {

/// The name of the node that a map event runs, if any.
std::string NodeOf(const core::MapEvent& event);

/// Meets the story on the real maps, cleared of their enemies, with one overwhelming follower.
class StoryTest : public support::GameTest {
 protected:
  void SetUp() override;

  static core::Manage& game() { return core::Game(); }
  /// Makes every enemy feeble and takes them off the maps. Due again after a restart.
  static void TameTheWorld();
  static void PutAt(int quest, int stage);
  static model::RolePtr Champion();
  /// The roster's follower of that name, or null.
  static model::RolePtr Follower(std::string_view name);
  /// The stored pieces of a template.
  static std::vector<model::PiecePtr> Stored(int id);

  void EnterMap(int map);
  /// The marker of a node on the current map, or null.
  static engine::Node* Marker(std::string_view node);
  /// Walks into that marker, going to its map first if the party is elsewhere.
  void Visit(std::string_view node);
  /// Goes home and taps a visitor of the council hall.
  void Receive(std::string_view node);

  void Choose(std::initializer_list<int> choices);
  void WinBattle();
  void Retreat();
  /// Whether nothing is open, and the party would follow a tap.
  static bool IsFree();
};

}  // namespace story
