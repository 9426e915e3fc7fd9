#pragma once

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

/// The quick view: a follower's grade and equipment at a glance. Its button "RoleDetail" opens the
/// detail screen or, for a fallen follower, offers the revival.
class RoleRoughly : public engine::Component {
 public:
  /// `on_changed` runs after a revival and whenever the detail screen has changed the roster.
  void Set(model::RolePtr role, engine::Action on_changed);

  void OnAttach() override;

 private:
  /// Gives way to the detail screen.
  void BTN();
  void AskToRevive();
  void Reborn();

  model::RolePtr role_;
  engine::Action on_changed_;
  engine::Node* panel_ = nullptr;
};

inline constexpr engine::Template<RoleRoughly> kRoleRoughly{"PreFab/RoleRoughly"};

/// Opens the quick view over the current building.
void OpenRoleRoughly(model::RolePtr role, engine::Action on_changed);

}  // namespace manor
