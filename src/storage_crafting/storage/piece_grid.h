#pragma once

#include <functional>
#include <string>

#include "model/state.h"
#include "storage_crafting/storage/equipment_ui.h"

namespace storage {

/// A sunken, scrolling area of tiles, of which one can be marked as chosen. It keeps its own copy
/// of the list, so a part list may change while it shows, and builds only the tiles in view.
class PieceGrid : public engine::Component {
 public:
  /// Draws a piece on its tile and binds the tile's tap.
  using Dresser = std::function<void(EquipmentUI&, const model::PiecePtr&)>;

  PieceGrid(int columns, float row_height) : columns_(columns), row_height_(row_height) {}

  /// Shows a list from its top, or `empty_text` when there is nothing in it.
  void Show(model::PieceList pieces, std::string empty_text, Dresser dress);
  /// The same for a list in which a tap chooses the piece and hands it to `on_tap`.
  void Offer(model::PieceList pieces, std::string empty_text,
             std::function<void(const model::PiecePtr&)> on_tap);
  /// The same for cells that are not pieces.
  void ShowCells(int count, std::string empty_text, engine::GridView::CellBuilder builder);

  void Choose(model::PiecePtr piece);
  /// Draws the tiles anew, without scrolling.
  void Redraw() { grid_->Refresh(); }
  /// Takes out the pieces that have left the warehouse, and redraws the others.
  void DropUnstored();

  const model::PieceList& pieces() const { return pieces_; }

  void OnAttach() override;

 private:
  void Fill(int count, engine::GridView::CellBuilder builder);
  void FillWithTiles();

  int columns_;
  float row_height_;
  model::PieceList pieces_;
  model::PiecePtr chosen_;
  Dresser dress_;
  engine::GridView* grid_ = nullptr;
  engine::Node* empty_ = nullptr;
};

/// Its cells are "Mask/Panle/0", "Mask/Panle/1", ....
PieceGrid& AddPieceGrid(engine::Node& parent, std::string name, const engine::Rect& place,
                        int columns = 6, float row_height = 158);

}  // namespace storage
