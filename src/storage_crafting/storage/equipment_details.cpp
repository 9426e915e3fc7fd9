/*
 * Draws one piece as a card for three kinds of opener. Set, SetCK and SetND store the piece and
 * decide whether the change button swaps, salvages or is hidden; SetBase then draws what piece_
 * and wearer_ hold, and runs again after a lock or a level-up. SetCK and SetND leave wearer_ null,
 * which marks a piece that is not shown as worn. One of the three has to be called after OnAttach,
 * before the buttons can work.
 */
#include "storage_crafting/storage/equipment_details.h"

#include <fmt/core.h>

#include "core/ui/services.h"
#include "storage_crafting/storage/equipment_change.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/workshop.h"

namespace storage {
namespace {

bool CanLevelUp(const model::SoloEquipment& piece) {
  return piece.CopyID == 0 && !IsLegendary(piece) &&
         core::Quest(kWorkshopQuest).State == core::QuestState::Done;
}

}  // namespace

void EquipmentDetails::OnAttach() {
  engine::Node& card = node();
  card.size = kCardSize;
  card.Add<engine::Box>(ui::kPanel);
  card.Add<engine::PointerBlocker>();

  picture_ = &ui::AddTile(card, "EquipmentImage", {-365, 215, 160, 160});
  lock_ = &ui::AddIconButton(card, "Lock", {-220, 215, 110, 120}, {}, {}, [this] { LockSet(); });
  title_ =
      &ui::AddLabel(card, "EquipmentText", {-305, 5, 280, 220}, {}, ui::kHeading, ui::Align::kLeft);
  title_->valign = engine::VAlign::kTop;
  constexpr engine::Rect kAffixes{147, 55, 600, 484};
  ui::AddBox(card, "Well", kAffixes, ui::kWell);
  affixes_ =
      &ui::AddScrollText(card, "EquipmentPoint", kAffixes.Inset(6), {}, ui::kSmall.Sized(32));

  level_up_ = &ui::AddButton(card, "LevepUp", {-303, -252, 286, 96}, "升级", [this] { LevelUp(); });
  // Has no action yet: Set binds the swap that the caption names, while SetCK changes caption,
  // look and action to salvage.
  change_ = &ui::AddButton(card, "Change", {0, -252, 286, 96}, "更换", {}, ui::Emphasis::kPrimary);
  ui::AddButton(card, "OutBTN", {303, -252, 286, 96}, "关闭", [this] { OutBTN(); });
}

void EquipmentDetails::Set(model::PiecePtr piece, model::RolePtr wearer, model::Slot slot,
                           engine::Action on_changed) {
  piece_ = std::move(piece);
  wearer_ = std::move(wearer);
  slot_ = slot;
  on_changed_ = std::move(on_changed);
  change_->Bind([this] { ChangeBTN(); });
  SetBase();
}

void EquipmentDetails::SetCK(model::PiecePtr piece, engine::Action on_changed) {
  piece_ = std::move(piece);
  on_changed_ = std::move(on_changed);
  ui::SetLabel(*change_, "分解");
  ui::SetEmphasis(*change_, ui::Emphasis::kDanger);
  change_->Bind([this] { AskToSalvage(); });
  SetBase();
}

void EquipmentDetails::SetND(model::PiecePtr piece) {
  piece_ = std::move(piece);
  SetBase();
  // SetBase decides anew whether the level-up button shows, so hiding it before that call would be
  // undone.
  for (const engine::Button* control : {change_, level_up_, lock_})
    control->node().SetActive(false);
}

void EquipmentDetails::SetBase() {
  const engine::Color quality = ui::RankColor(piece_->PinZhi);
  picture_->Set(piece_->Sprite(), quality);
  title_->text = TitleText(*piece_);
  title_->style.color = quality;
  affixes_->text = CardText(*piece_, wearer_.get());
  auto& padlock = lock_->node().At<engine::Image>("Image");
  padlock.SetSprite(piece_->Lock ? "Storage/Lock" : "Storage/Unlocked");
  padlock.color = engine::kWhite.WithAlpha(piece_->Lock ? 1 : 0.5f);
  ui::SetLabel(*lock_, piece_->Lock ? "已锁定" : "未锁定");
  level_up_->node().SetActive(CanLevelUp(*piece_));
}

void EquipmentDetails::UPD() {
  // The wearer goes first, since SetBase draws the card text with it.
  if (wearer_) wearer_->UpData();
  SetBase();
  if (on_changed_) on_changed_();
}

void EquipmentDetails::LockSet() {
  piece_->Lock = !piece_->Lock;
  SetBase();
  // A lock on a worn piece is not reported, as the opener in Set is told of swaps and level-ups
  // alone.
  if (!wearer_ && on_changed_) on_changed_();
}

void EquipmentDetails::AskToSalvage() {
  if (piece_->Lock) return core::NewTip("请先解锁后分解");
  core::Confirm(fmt::format("确定要分解该【{0}】吗？", piece_->EquipmentName),
                [card = engine::Handle(*this)] {
                  // The card may have been closed while the question stood open; the handle then
                  // tests false and nothing is salvaged.
                  if (card) card->DeleteEquipement();
                });
}

void EquipmentDetails::DeleteEquipement() {
  // Salvaged before the opener is told, so that it redraws from what is left.
  Salvage(piece_);
  OutBTN();
  if (on_changed_) on_changed_();
}

void EquipmentDetails::ChangeBTN() {
  // The swap screen takes the wearer and the callback by value, so the card can close at once and
  // the opener still hears of the swap.
  OpenEquipmentChange(wearer_, slot_, on_changed_);
  OutBTN();
}

void EquipmentDetails::LevelUp() {
  // The level-up may come after the card has closed, and the handle keeps UPD from running on it
  // then.
  OpenLevelUp(piece_, [card = engine::Handle(*this)] {
    if (card) card->UPD();
  });
}

}  // namespace storage
