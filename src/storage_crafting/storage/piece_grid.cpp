/*
 * Lays pieces out as tiles in a scrolling grid and puts a text in their place when the count is
 * zero. Show, Offer, ShowCells and DropUnstored all end in Fill, which switches that text and
 * hands the grid a count and a cell builder. For pieces, the builder reads pieces_, dress_ and
 * chosen_ when a cell is built, so these must stay in step with the count last given. OnAttach
 * creates the grid and the text node that the rest relies on.
 */
#include "storage_crafting/storage/piece_grid.h"

#include <unordered_set>

namespace storage {

using model::PiecePtr;

void PieceGrid::OnAttach() {
  const engine::Rect rect = node().LocalRect();
  node().Add<engine::Box>(ui::kWell);
  grid_ = &ui::AddGrid(node(), "Mask", rect.Inset(8), columns_, row_height_, "Panle");
  empty_ = &node().AddChild("Empty");
  ui::AddImage(*empty_, "Image", {0, 80, 150, 150}, "Storage/Empty").color = ui::kUnavailable;
  ui::AddLabel(*empty_, "Text", {0, -70, rect.w - 120, 130}, {}, ui::kNote);
}

void PieceGrid::Show(model::PieceList pieces, std::string empty_text, Dresser dress) {
  // This clears pieces_ and chosen_ too, so it has to come before the new list is stored.
  ShowCells(0, std::move(empty_text), {});
  pieces_ = std::move(pieces);
  dress_ = std::move(dress);
  FillWithTiles();
}

void PieceGrid::Offer(model::PieceList pieces, std::string empty_text,
                      std::function<void(const PiecePtr&)> on_tap) {
  Show(std::move(pieces), std::move(empty_text),
       [this, on_tap = std::move(on_tap)](EquipmentUI& tile, const PiecePtr& piece) {
         tile.OnleSet(piece);
         tile.button().Bind([this, on_tap, piece] {
           // Choosing comes first: if on_tap shows another list, the choice that this resets is
           // not set again afterwards.
           Choose(piece);
           on_tap(piece);
         });
       });
}

void PieceGrid::ShowCells(int count, std::string empty_text,
                          engine::GridView::CellBuilder builder) {
  // The builder in place may index pieces_, so it goes before that list is cleared.
  Fill(0, {});
  grid_->view().ScrollTo(0);
  pieces_.clear();
  chosen_ = nullptr;
  empty_->At<engine::Text>("Text").text = std::move(empty_text);
  Fill(count, std::move(builder));
}

void PieceGrid::Choose(PiecePtr piece) {
  chosen_ = std::move(piece);
  // Marks the cells that exist now; FillWithTiles marks those built later. Cells without a piece
  // tile are passed over.
  for (const engine::Node* cell : grid_->view().content().Children()) {
    if (EquipmentUI* tile = kEquipmentUI.FindIn(*cell)) tile->ShowChosen(tile->piece() == chosen_);
  }
}

void PieceGrid::DropUnstored() {
  std::unordered_set<PiecePtr> stored;
  for (const model::PartKind part : model::kAllParts) {
    stored.insert(model::FindSEL(part).begin(), model::FindSEL(part).end());
  }
  std::erase_if(pieces_, [&](const PiecePtr& piece) { return !stored.contains(piece); });
  // Refills without ShowCells, which would scroll to the top and drop the choice.
  FillWithTiles();
}

void PieceGrid::Fill(int count, engine::GridView::CellBuilder builder) {
  empty_->SetActive(count == 0);
  grid_->SetItems(count, std::move(builder));
}

void PieceGrid::FillWithTiles() {
  Fill(static_cast<int>(pieces_.size()), [this](engine::Node& cell, int index) {
    EquipmentUI& tile = kEquipmentUI.Instantiate(cell);
    dress_(tile, pieces_.at(index));
    tile.ShowChosen(pieces_[index] == chosen_);
  });
}

PieceGrid& AddPieceGrid(engine::Node& parent, std::string name, const engine::Rect& place,
                        int columns, float row_height) {
  return parent.AddChild(std::move(name), place).Add<PieceGrid>(columns, row_height);
}

}  // namespace storage
