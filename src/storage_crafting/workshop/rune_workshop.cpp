/*
 * Builds the workshop panel and runs whichever station it is opened with. OnAttach creates the
 * fixed widgets, and Open stores the station, adds the text areas that it needs and lists its
 * candidates. A tapped candidate that the station admits becomes the target through Set, which
 * clears the slots and buttons and hands over to the station's draw. That in turn fills the panel
 * through ShowSlot, SetNote and ShowAction. Open has to run before Set, because the text areas
 * don't exist until then.
 */
#include "storage_crafting/workshop/rune_workshop.h"

#include <fmt/core.h>

#include "core/ui/confirm_dialog.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_text.h"

namespace storage {
namespace {

using engine::Node;
using engine::Rect;

constexpr Rect kWindow{0, -30, 1040, 1780};
constexpr float kTargetY = 665;
constexpr Rect kTexts{0, 292, 984, 526};
constexpr float kButtonY = -812;

// The panes before anything is chosen. Split in two, each pane breaks its hint where it reads well.
constexpr const char* kTargetHint = "所选装备的词缀会显示在这里。";
constexpr const char* kTargetHintHalf = "所选装备的词缀\n会显示在这里。";
constexpr const char* kMaterialHint = "所选材料的词缀\n会显示在这里。";

std::string Dimmed(std::string_view hint) { return engine::Colored(hint, ui::kInkDim); }

engine::Text& AddTextArea(Node& panel, std::string name, const Rect& place,
                          const ui::TextStyle& style) {
  Node& well = ui::AddBox(panel, std::move(name), place, ui::kWell).node();
  return ui::AddScrollText(well, "View", well.LocalRect().Inset(8), {}, style);
}

}  // namespace

void RuneWorkshop::OnAttach() {
  panel_ = &ui::AddWindow(node(), kWindow, "装备工坊");
  AddTargetRow();
  // Clear of the panes above and the list below, even with an advance's two costs.
  note_ = &ui::AddLabel(*panel_, "Note", {0, -44, 970, 124}, {}, ui::kSmall.In(ui::kGold));
  list_ = &AddPieceGrid(*panel_, "List", {0, -425, 984, 630});
  action_ = &ui::AddButton(*panel_, "InlayBTN", {-375, kButtonY, 234, 100}, {}, {},
                           ui::Emphasis::kPrimary);
  bulk_feeds_ = {&ui::AddButton(*panel_, "InlayBTN10", {-125, kButtonY, 234, 100}, "升级x10"),
                 &ui::AddButton(*panel_, "InlayBTN100", {125, kButtonY, 234, 100}, "升级x100")};
  ui::AddButton(*panel_, "Back", {375, kButtonY, 234, 100}, "返回", [this] { Back(); });
  HideActions();
}

void RuneWorkshop::AddTargetRow() {
  ui::Tile& frame = ui::AddTile(*panel_, "EquipBTN", Rect::Around({-415, kTargetY + 12}, kTileSize),
                                "Storage/Choose");
  ui::MakeButton(frame.node(), [this] { ListCandidates(); });
  tile_ = &kEquipWorkshop.Instantiate(frame.node());
  // The piece's tile sits inside the frame and has a button of its own, so both are bound to the
  // same list. It stays hidden until Set has a piece to show.
  tile_->button().Bind([this] { ListCandidates(); });
  tile_->node().SetActive(false);
  ui::AddLabel(*panel_, "EquipCaption", {-415, kTargetY - 82, 160, 40}, "选择装备",
               ui::kNote.Sized(28));
  name_ = &ui::AddLabel(*panel_, "EquipName", {-170, kTargetY + 12, 310, 150}, "尚未选择装备",
                        ui::kBody.In(ui::kInkDim), ui::Align::kLeft);
  // The slots stand 126 apart, at x = 55, 181, 307 and 433, and stay hidden until a station shows
  // them.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Rect place{55 + 126 * static_cast<float>(slot), kTargetY + 12, 116, 116};
    slots_[slot] = &ui::AddTile(*panel_, fmt::format("Slot{}", slot), place);
    ui::MakeButton(slots_[slot]->node());
    slots_[slot]->node().SetActive(false);
  }
}

// Left to Open because the layout depends on the station. Without a material, tc_point_ stays
// null, which is what Open and Set test before they write the hint; SetMaterialText is only for
// stations that take a material.
void RuneWorkshop::AddTexts() {
  if (!station_.takes_material) {
    equip_point_ = &AddTextArea(*panel_, "EquipPoint", kTexts, ui::kBody);
    return;
  }
  // With a width of 984, each half is 484 wide and centred 250 from the middle, which leaves a gap
  // of 16 between them and keeps the outer edges in place.
  constexpr Rect kHalf{kTexts.w / 4 + 4, kTexts.y, kTexts.w / 2 - 8, kTexts.h};
  equip_point_ = &AddTextArea(*panel_, "EquipPoint", {-kHalf.x, kHalf.y, kHalf.w, kHalf.h},
                              ui::kSmall.Sized(32));
  tc_point_ = &AddTextArea(*panel_, "TCpoint", kHalf, ui::kSmall.Sized(32));
}

// Meant to be called once per panel, since each call adds text areas.
void RuneWorkshop::Open(Station station, engine::Action on_close) {
  station_ = std::move(station);
  on_close_ = std::move(on_close);
  panel_->At<engine::Text>("Title").text = station_.title;
  panel_->At("EquipCaption").SetActive(station_.candidates != nullptr);
  AddTexts();
  SetText(Dimmed(tc_point_ ? kTargetHintHalf : kTargetHint));
  if (tc_point_) SetMaterialText(Dimmed(kMaterialHint));
  ListCandidates();
}

void RuneWorkshop::ListCandidates() {
  // This also makes taps on the target's frame do nothing when the opener has fixed the piece.
  if (!station_.candidates) return;
  HideActions();
  model::PieceList pieces = station_.candidates();
  // With nothing to list, the list's own note says why; a prompt to choose would only mislead.
  SetNote(pieces.empty() ? "" : "在下方选择一件装备");
  list_->Show(std::move(pieces), station_.empty_text,
              [this](EquipmentUI& tile, const model::PiecePtr& piece) {
                tile.OnleSet(piece);
                if (!IsStored(piece)) tile.ShowWornMarker();
                tile.button().Bind([this, piece] { Choose(piece); });
              });
  // Comes after Show, so that the mark lands on the rebuilt list. The target itself isn't cleared
  // by listing.
  list_->Choose(target_);
}

void RuneWorkshop::Choose(const model::PiecePtr& piece) {
  // A refused piece leaves the target, the list's mark and the texts as they were.
  if (station_.admit && Refused(station_.admit(*piece))) return;
  list_->Choose(piece);
  Set(piece);
}

// The piece is taken by value, so a station may pass target(), a reference to the very member that
// is overwritten here. The target is stored first and the old slots and buttons are cleared before
// draw runs, because draw reads the target and shows just what it needs.
void RuneWorkshop::Set(model::PiecePtr piece) {
  target_ = std::move(piece);
  tile_->node().SetActive(true);
  tile_->OnleSet(target_);
  name_->text = TitleText(*target_);
  name_->style.color = ui::RankColor(target_->PinZhi);
  SetText(AffixText(*target_));
  if (tc_point_) SetMaterialText(Dimmed(kMaterialHint));
  for (const ui::Tile* slot : slots_) slot->node().SetActive(false);
  HideActions();
  station_.draw(*this);
}

void RuneWorkshop::Back() {
  node().Destroy();
  if (on_close_) on_close_();
}

// Resets the frame, corner text and tint, so nothing is left from the slot's last use, such as the
// half-transparent stone of a preview. The tile is returned for callers that want to change these
// afterwards.
ui::Tile& RuneWorkshop::ShowSlot(int slot, std::string_view sprite, engine::Action on_tap) {
  ui::Tile& tile = *slots_.at(slot);
  tile.node().SetActive(true);
  tile.Set(sprite, ui::kTrim);
  tile.SetCorner({});
  tile.image().color = engine::kWhite;
  tile.node().Get<engine::Button>()->Bind(std::move(on_tap));
  return tile;
}

// Each tile gets its own sprite again with a new frame colour, so marking one slot unmarks the
// others.
void RuneWorkshop::MarkSlot(int slot) {
  for (ui::Tile* tile : slots_) {
    tile->Set(std::string(tile->image().sprite()), tile == slots_.at(slot) ? ui::kGood : ui::kTrim);
  }
}

void RuneWorkshop::ShowAction(std::string label, engine::Action action) {
  ui::SetLabel(*action_, std::move(label));
  action_->Bind(std::move(action));
  action_->node().SetActive(true);
}

void RuneWorkshop::ShowBulkFeed(int which, engine::Action action) {
  // The checked access comes first and covers the plain index on the next line.
  bulk_feeds_.at(which)->Bind(std::move(action));
  bulk_feeds_[which]->node().SetActive(true);
}

void RuneWorkshop::HideActions() {
  for (engine::Button* button : {action_, bulk_feeds_[0], bulk_feeds_[1]}) {
    button->RemoveAllListeners();
    button->node().SetActive(false);
  }
}

void RuneWorkshop::Ask(std::string question, engine::Action action) {
  // Stations capture the panel by plain reference in their actions, so the handle has to be tested
  // before the action runs.
  core::Confirm(std::move(question), [panel = engine::Handle(*this), action = std::move(action)] {
    if (panel) action();
  });
}

}  // namespace storage
