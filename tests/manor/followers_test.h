/*
 * Gives the follower tests a shared fixture that builds a roster in the model and finds its cards
 * on the open tavern grid.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "core/ui/services.h"
#include "manor/followers/role_ui.h"
#include "model/roster.h"
#include "model/state.h"
#include "support/game_test.h"

namespace manor {

/// A new game whose roster each test fills for itself.
class FollowersTest : public support::GameTest {
 protected:
  using Roles = std::vector<model::RolePtr>;

  static core::Manage& game() { return core::Game(); }
  static Roles& roster() { return model::State().SoloRoleList; }

  /// An ordinary follower of the roster.
  static model::RolePtr Hire(int level = 1, int grade = 1) {
    model::RolePtr role = model::NewRole(model::State().NextRole->RoleId, grade);
    role->Level = level;
    // Level is set first because UpData derives from it, and the sort comes last to see the final
    // values.
    role->UpData();
    model::RoleSort();
    return role;
  }

  static void Fell(const model::RolePtr& role) {
    role->Die = true;
    model::State().DieRoleList.push_back(role);
  }

  RoleUI* Card(int index) const {
    const engine::Node* node = Find(fmt::format("RoleMask/Panle/{}/Role(Clone)", index));
    return node ? node->Get<RoleUI>() : nullptr;
  }

  /// The followers on the open grid, up to its first gap.
  Roles Listed() const {
    Roles roles;
    // The number of cards found so far is the next index to ask for, so cards 0, 1 and 3 would
    // give two followers.
    while (const RoleUI* card = Card(static_cast<int>(roles.size()))) {
      roles.push_back(card->soloRole());
    }
    return roles;
  }

  void TapCardOf(const model::RolePtr& role) {
    const Roles listed = Listed();
    const auto found = std::ranges::find(listed, role);
    // A failed assertion leaves this helper alone; the calling test carries on without the tap.
    ASSERT_NE(found, listed.end());
    Tap(Card(static_cast<int>(found - listed.begin()))->node());
  }

  void Agree() { Tap("Define/Define"); }
};

}  // namespace manor
