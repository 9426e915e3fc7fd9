#pragma once

#include <string>

#include "core/ui/widgets.h"
#include "model/kinds.h"

namespace storage {

inline constexpr engine::Vec2 kTileSize{140, 140};

/// The square tile of a piece: its picture in a frame of its quality, its level and a lock mark.
/// It is `kTileSize` large; scale its node for another size.
class EquipmentUI : public engine::Component {
 public:
  /// Only draws the piece. The list binds `button()` as it needs.
  void OnleSet(model::PiecePtr piece);
  /// A warehouse tile: marks a piece that has not been seen before, and counts it as seen.
  void SetNEC(model::PiecePtr piece);
  /// A tile of a report: a tap shows a read-only card at the centre of `holder`.
  void SetNewDay(model::PiecePtr piece, engine::Node& holder);
  /// Stands for the enhancement fragments of the piece's template.
  void SetSJSP(model::PiecePtr piece);

  void ShowNewMarker(bool shown);
  /// Tells a worn piece from the stored ones in the same list.
  void ShowWornMarker();
  void ShowChosen(bool chosen);

  const model::PiecePtr& piece() const { return piece_; }
  engine::Button& button() const { return *button_; }

  void OnAttach() override;

 private:
  model::PiecePtr piece_;
  ui::Tile* tile_ = nullptr;
  engine::Button* button_ = nullptr;
  engine::Node* glow_ = nullptr;
  engine::Node* lock_ = nullptr;
  engine::Node* new_marker_ = nullptr;
};

inline constexpr engine::Template<EquipmentUI> kEquipmentUI{"PreFab/EquipmentUI"};
/// The same tile in the lists of the workshop, the black market and the expedition report.
inline constexpr engine::Template<EquipmentUI> kEquipWorkshop{"PreFab/EquipWorkshop"};

}  // namespace storage
