#pragma once

#include <functional>

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace manor {

/// The part of the detail screen that only shows: portrait, equipment, bars, attributes and skills.
class RoleSheet : public engine::Component {
 public:
  /// Runs when an equipment slot is tapped.
  std::function<void(model::Slot)> on_slot;

  void Show(const model::SoloRole& role);

  void OnAttach() override;

 private:
  void AddFigure();
  void AddBars();
  void AddAttributes();

  void ShowFigure(const model::SoloRole& role);
  void ShowBars(const model::SoloRole& role);
  void ShowAttributes(const model::SoloRole& role);
  void ShowSkills(const model::SoloRole& role);
};

}  // namespace manor
