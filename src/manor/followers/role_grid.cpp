/*
 * Shows a caller's list of followers as cards. Attaching builds the grid and its empty-list label,
 * then runs the first refresh. Each refresh fetches the list again and gives the grid a callback,
 * which makes, fills and binds the card for one index. Taps go back to the caller through
 * `on_tap`.
 */
#include "manor/followers/role_grid.h"

#include <utility>

#include "manor/followers/role_ui.h"
#include "model/state.h"

namespace manor {
namespace {

constexpr int kColumns = 4;
constexpr float kRowHeight = kRoleCardSize.y + 18;

/// A follower's place in the fight team, from 1; 0 for one who is not in it.
int FightNumber(const model::RolePtr& role) {
  // The place is the index plus one, so a follower at index 2 gets 3.
  const std::vector<model::TeamPos>& members = model::State().FightTeam.TeamPosList;
  for (int i = 0; i < std::ssize(members); ++i) {
    if (members[i].soloRole == role) return i + 1;
  }
  return 0;
}

}  // namespace

void RoleGrid::OnAttach() {
  const engine::Rect rect = node().LocalRect();
  node().Add<engine::Box>(ui::kWell);
  node().Add<engine::PointerBlocker>();
  grid_ = &ui::AddGrid(node(), "RoleMask", rect.Inset(8), kColumns, kRowHeight, "Panle");
  empty_ = &ui::AddLabel(node(), "Empty", rect.Inset(60), listing_.empty_text, ui::kNote);
  Refresh();
}

void RoleGrid::Refresh() {
  std::vector<model::RolePtr> roles = listing_.roles();
  // Counted before the call below, whose arguments have no fixed order of evaluation: the move
  // into the callback could otherwise empty the list first.
  const int count = static_cast<int>(roles.size());
  empty_->node().SetActive(count == 0);
  grid_->SetItems(count, [this, roles = std::move(roles)](engine::Node& cell, int index) {
    const model::RolePtr& role = roles.at(index);
    RoleUI& card = kRole.Instantiate(cell);
    card.Set(role);
    card.ShowFightNumber(FightNumber(role));
    card.button().Bind([this, role] { listing_.on_tap(role); });
  });
}

RoleGrid& AddRoleGrid(engine::Node& parent, std::string name, const engine::Rect& place,
                      RoleListing listing) {
  return parent.AddChild(std::move(name), place).Add<RoleGrid>(std::move(listing));
}

std::vector<model::RolePtr> LivingRoles() {
  // A copy, so erasing the fallen here leaves the roster itself untouched.
  std::vector<model::RolePtr> living = model::State().SoloRoleList;
  std::erase_if(living, [](const model::RolePtr& role) { return role->Die; });
  return living;
}

}  // namespace manor
