#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

/// What a grid of follower cards lists, and what a tap on a card does.
struct RoleListing {
  /// Asked again at every refresh, so the grid never has a gap or a stale card.
  std::function<std::vector<model::RolePtr>()> roles;
  std::function<void(const model::RolePtr&)> on_tap;
  std::string empty_text = {};
};

/// A scrolling grid of follower cards, four abreast, that builds only those in view. Members of the
/// fight team carry their number. Card N is "RoleMask/Panle/N/Role(Clone)".
class RoleGrid : public engine::Component {
 public:
  explicit RoleGrid(RoleListing listing) : listing_(std::move(listing)) {}

  void Refresh();

  void OnAttach() override;

 private:
  RoleListing listing_;
  engine::GridView* grid_ = nullptr;
  engine::Text* empty_ = nullptr;
};

/// The grid is opaque and stops the pointer, so it can also lie over a screen as a picker. It needs
/// a place about 960 wide.
RoleGrid& AddRoleGrid(engine::Node& parent, std::string name, const engine::Rect& place,
                      RoleListing listing);

/// The roster without its fallen followers.
std::vector<model::RolePtr> LivingRoles();

}  // namespace manor
