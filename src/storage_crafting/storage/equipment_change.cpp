/*
 * Sets the worn piece beside one from the warehouse and exchanges them on request. OnAttach builds
 * both sides and the filter; StarSet then draws the worn piece and lists the stored ones through
 * FindEquip, which the filter can call again. A pick goes to SetNewE, and ChangeNewE equips it.
 * Both that and TuoXia end in Finish, which closes the window and calls the opener back.
 */
#include "storage_crafting/storage/equipment_change.h"

#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_grid.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/storage/shai_xuan.h"

namespace storage {
namespace {

using engine::Node;

constexpr engine::Rect kWindow{0, -30, 1040, 1780};
constexpr engine::Vec2 kSideSize{484, 800};
constexpr float kSideX = 250;
constexpr float kSideY = 355;

/// One of the two pieces that are compared.
Node& AddSide(Node& panel, std::string name, float x, std::string caption) {
  Node& side =
      ui::AddBox(panel, std::move(name), engine::Rect::Around({x, kSideY}, kSideSize), ui::kWell)
          .node();
  ui::AddLabel(side, "Caption", {0, 368, 440, 44}, std::move(caption), ui::kNote);
  ui::AddTile(side, "Image", {-154, 266, 140, 140});
  ui::AddLabel(side, "Name", {82, 266, 300, 150}, {}, ui::kBody, ui::Align::kLeft);
  ui::AddScrollText(side, "Point", {0, -50, 476, 456}, {}, ui::kSmall.Sized(32));
  return side;
}

void ShowPiece(Node& side, const model::SoloEquipment& piece) {
  const engine::Color quality = ui::RankColor(piece.PinZhi);
  side.At<ui::Tile>("Image").Set(piece.Sprite(), quality);
  auto& name = side.At<engine::Text>("Name");
  name.text = TitleText(piece);
  name.style.color = quality;
  // The path leads to the label inside the scroll area that AddSide made.
  side.At<engine::Text>("Point/Content/Text").text = AffixText(piece);
}

// Leaves the affix text as AddSide made it, empty, so it suits a side that has not shown a piece
// yet.
void ShowNothing(Node& side, model::PartKind part) {
  side.At<ui::Tile>("Image").Set(EmptySprite(part));
  side.At<engine::Text>("Name").text = "无";
}

}  // namespace

void EquipmentChange::OnAttach() {
  panel_ = &ui::AddWindow(node(), kWindow, "更换装备");
  constexpr engine::Rect kSideButton{0, -338, 300, 96};
  ui::AddButton(AddSide(*panel_, "Old", -kSideX, "当前装备"), "TuoXia", kSideButton, "卸下",
                [this] { TuoXia(); });

  Node& hint =
      ui::AddBox(*panel_, "Hint", engine::Rect::Around({kSideX, kSideY}, kSideSize), ui::kWell)
          .node();
  ui::AddImage(hint, "Image", {0, 60, 130, 130}, "Storage/Choose").color = ui::kUnavailable;
  ui::AddLabel(hint, "Text", {0, -60, 440, 60}, "在下方选择一件装备", ui::kNote);
  Node& candidate = AddSide(*panel_, "New", kSideX, "替换为");
  ui::AddButton(
      candidate, "ChangeNewE", kSideButton, "穿戴", [this] { ChangeNewE(); },
      ui::Emphasis::kPrimary);
  // Stands in the same place as the hint and takes over at the first pick. Its button is thus out
  // of reach while NewSE is null, which ChangeNewE relies on.
  candidate.SetActive(false);

  list_ = &AddPieceGrid(*panel_, "List", {0, -400, 984, 680});
  ui::AddButton(*panel_, "ShaiXuanBTN", ui::ButtonAt(-kSideX, -812), "查找",
                [this] { filter_->node().SetActive(true); });
  ui::AddButton(*panel_, "Out", ui::ButtonAt(kSideX, -812), "返回", [this] { node().Destroy(); });

  // Made now and only hidden, because FindEquip reads its criteria even when the player never
  // opens it.
  filter_ = &kShaiXuanObj.Instantiate(node());
  filter_->node().SetActive(false);
}

void EquipmentChange::StarSet(model::RolePtr role, model::Slot slot, engine::Action on_changed) {
  role_ = std::move(role);
  slot_ = slot;
  on_changed_ = std::move(on_changed);

  const model::PartKind part = model::PartOf(slot);
  const model::SoloEquipment& worn = *role_->Worn(slot);
  Node& old = panel_->At("Old");
  if (worn.IsEmpty()) {
    ShowNothing(old, part);
  } else {
    ShowPiece(old, worn);
  }
  old.At("TuoXia").SetActive(!worn.IsEmpty());
  filter_->Set(
      part, [this] { FindEquip(); }, [this] { filter_->node().SetActive(false); });
  // Comes after the filter is set up for this part, as the list is drawn from the filter's
  // criteria.
  FindEquip();
}

void EquipmentChange::FindEquip() {
  const model::PartKind part = model::PartOf(slot_);
  const model::PieceList& stored = model::FindSEL(part);
  // The text for an empty list depends on the pieces before filtering: with 12 stored and none
  // passing it is kNoMatchText, and with none stored it says that the warehouse has nothing for
  // this part.
  list_->Offer(filter_->criteria().Apply(stored),
               stored.empty() ? "仓库里没有" + PartName(part) + "装备" : kNoMatchText,
               [this](const model::PiecePtr& piece) { SetNewE(piece); });
  // A new filter doesn't clear NewSE, so a candidate that has dropped out of the list stays on
  // show and can still be put on.
  list_->Choose(NewSE);
}

void EquipmentChange::SetNewE(const model::PiecePtr& piece) {
  NewSE = piece;
  ShowPiece(panel_->At("New"), *piece);
  panel_->At("New").SetActive(true);
  panel_->At("Hint").SetActive(false);
}

void EquipmentChange::ChangeNewE() {
  // A refusal has been shown as a tip by then, and the window stays open for another choice.
  if (!Refused(Equip(*role_, slot_, NewSE))) Finish();
}

void EquipmentChange::TuoXia() {
  Unequip(*role_, slot_);
  Finish();
}

void EquipmentChange::Finish() {
  node().Destroy();
  if (on_changed_) on_changed_();
}

void OpenEquipmentChange(model::RolePtr role, model::Slot slot, engine::Action on_changed) {
  kEquipmentChange.Instantiate(*core::Game().MiniGame)
      .StarSet(std::move(role), slot, std::move(on_changed));
}

}  // namespace storage
