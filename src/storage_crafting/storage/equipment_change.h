#pragma once

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace storage {

class PieceGrid;
class ShaiXuan;

/// The swap screen: what a follower wears in one slot, beside a candidate from the warehouse.
class EquipmentChange : public engine::Component {
 public:
  /// `on_changed` runs after an equip or unequip, so that the opener can redraw the follower.
  void StarSet(model::RolePtr role, model::Slot slot, engine::Action on_changed);

  void OnAttach() override;

 private:
  /// Shows a candidate.
  void SetNewE(const model::PiecePtr& piece);
  /// Equips the candidate.
  void ChangeNewE();
  /// Takes the worn piece off.
  void TuoXia();
  /// Lists the stored pieces of the slot's part that pass the filter.
  void FindEquip();
  void Finish();

  model::RolePtr role_;
  model::Slot slot_ = model::Slot::Head;
  model::PiecePtr NewSE;  ///< The chosen candidate.
  engine::Action on_changed_;

  engine::Node* panel_ = nullptr;
  PieceGrid* list_ = nullptr;
  ShaiXuan* filter_ = nullptr;
};

inline constexpr engine::Template<EquipmentChange> kEquipmentChange{"PreFab/EquipmentChange"};

/// Opens the swap screen on the overlay layer, for a filled or an empty slot.
void OpenEquipmentChange(model::RolePtr role, model::Slot slot, engine::Action on_changed);

}  // namespace storage
