#pragma once

#include <utility>

#include "core/ui/widgets.h"

namespace manor {

/// The fight team on the six cells "Cell0" to "Cell5", front row first. A member is dragged from
/// one cell to another.
class Formation : public engine::Component {
 public:
  /// `on_tap` runs when a cell or a member is tapped.
  explicit Formation(engine::Action on_tap) : on_tap_(std::move(on_tap)) {}

  /// Shows the fight team anew.
  void SetRole();

  void OnAttach() override;

 private:
  engine::Action on_tap_;
};

}  // namespace manor
