/*
 * Draws one piece of equipment as a tile and switches its marks. OnAttach builds the parts once
 * and hides the marks; after that the setters go through OnleSet, so that piece_, picture, corner
 * text and lock mark change together. OnAttach has to run first, because the setters use the
 * pointers that it fills. Of the setters, SetNewDay alone binds the button.
 */
#include "storage_crafting/storage/equipment_ui.h"

#include <fmt/core.h>

#include "model/solo_equipment.h"
#include "storage_crafting/storage/equipment_details.h"
#include "storage_crafting/workshop/improve.h"

namespace storage {

void EquipmentUI::OnAttach() {
  node().size = kTileSize;
  const engine::Rect rect = node().LocalRect();
  // The negative inset makes the glow 156 wide around a tile of 140, which leaves a rim of 8 on
  // each side.
  glow_ = &ui::AddBox(node(), "Chosen", rect.Inset(-8), ui::Flat(ui::kGold, 25)).node();
  tile_ = &ui::AddTile(node(), "Background", rect);
  lock_ = &ui::AddImage(node(), "Lock", {rect.left() + 28, rect.top() - 28, 40, 40}, "Storage/Lock")
               .node();
  new_marker_ = &ui::AddBox(node(), "NewE", {rect.right() - 22, rect.top() - 22, 44, 44},
                            ui::Flat(ui::kEnemyHealth, ui::kRound))
                     .node();
  ui::AddLabel(*new_marker_, "Text", {}, "新", ui::kOverlay);
  button_ = &ui::MakeButton(node());
  for (engine::Node* mark : {glow_, lock_, new_marker_}) mark->SetActive(false);
}

void EquipmentUI::OnleSet(model::PiecePtr piece) {
  piece_ = std::move(piece);
  tile_->Set(piece_->Sprite(), ui::RankColor(piece_->PinZhi));
  tile_->SetCorner(piece_->GetLevel());
  lock_->SetActive(piece_->Lock);
}

void EquipmentUI::SetNEC(model::PiecePtr piece) {
  OnleSet(std::move(piece));
  // Reads the flag and clears it in the piece itself, so a second call for the same piece hides
  // the marker again.
  ShowNewMarker(std::exchange(piece_->NewEquip, false));
}

void EquipmentUI::SetNewDay(model::PiecePtr piece, engine::Node& holder) {
  OnleSet(std::move(piece));
  // The tap reads piece_ when it happens, so the card follows whatever piece the tile holds by
  // then.
  button_->Bind([this, area = engine::Handle<engine::Node>(holder)] {
    area->DestroyChildren();
    kEquipmentDetails.Instantiate(*area).SetND(piece_);
  });
}

void EquipmentUI::SetSJSP(model::PiecePtr piece) {
  OnleSet(std::move(piece));
  const int owned = FragmentsOwned(*piece_);
  // Replaces the quality colour and the level that OnleSet has just drawn, so it must come after
  // it. With 3 fragments owned and 5 needed the corner shows a red 3; from 5 on the number is
  // plain.
  tile_->Set(piece_->Sprite(), engine::kWhite);
  tile_->SetCorner(owned < FragmentsNeeded(*piece_) ? fmt::format("<color=red>{0}</color>", owned)
                                                    : std::to_string(owned));
  ui::AddImage(node(), "Fragments", engine::Rect::Around(new_marker_->position, {56, 56}),
               "Storage/Fragments");
}

void EquipmentUI::ShowNewMarker(bool shown) { new_marker_->SetActive(shown); }

void EquipmentUI::ShowWornMarker() {
  engine::Node& marker =
      ui::AddBox(node(), "Worn", engine::Rect::Around(new_marker_->position, new_marker_->size),
                 ui::Flat(ui::kMana, ui::kRound))
          .node();
  ui::AddLabel(marker, "Text", {}, "穿", ui::kOverlay);
}

void EquipmentUI::ShowChosen(bool chosen) { glow_->SetActive(chosen); }

}  // namespace storage
