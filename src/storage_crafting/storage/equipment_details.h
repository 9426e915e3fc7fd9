#pragma once

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace storage {

inline constexpr engine::Vec2 kCardSize{940, 640};

/// The card that shows one piece in full. It is `kCardSize` large and stands at its parent's centre
/// until its node is moved.
class EquipmentDetails : public engine::Component {
 public:
  /// A worn piece, which can be swapped. `on_changed` runs after a swap or a level-up, so that the
  /// opener can redraw the follower; the card may be gone by then.
  void Set(model::PiecePtr piece, model::RolePtr wearer, model::Slot slot,
           engine::Action on_changed);
  /// A stored piece, which can be salvaged. `on_changed` runs when a piece or its list has changed.
  void SetCK(model::PiecePtr piece, engine::Action on_changed);
  /// A piece that can only be looked at.
  void SetND(model::PiecePtr piece);

  /// Closes the card.
  void OutBTN() { node().Destroy(); }

  void OnAttach() override;

 private:
  /// Draws the piece.
  void SetBase();
  /// Redraws the card and tells the opener.
  void UPD();
  void LockSet();
  void AskToSalvage();
  void DeleteEquipement();
  void ChangeBTN();
  void LevelUp();

  model::PiecePtr piece_;
  model::RolePtr wearer_;
  model::Slot slot_ = model::Slot::Head;
  engine::Action on_changed_;

  ui::Tile* picture_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* affixes_ = nullptr;
  engine::Button* change_ = nullptr;
  engine::Button* level_up_ = nullptr;
  engine::Button* lock_ = nullptr;
};

inline constexpr engine::Template<EquipmentDetails> kEquipmentDetails{"PreFab/EquipmentDetails"};

}  // namespace storage
