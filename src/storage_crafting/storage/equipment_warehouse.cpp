// The warehouses of equipment and of jewellery.

#include <fmt/core.h>

#include <set>

#include "core/ui/services.h"
#include "model/intake.h"
#include "storage_crafting/storage/equipment_details.h"
#include "storage_crafting/storage/part_lists.h"
#include "storage_crafting/storage/piece_grid.h"
#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/storage/shai_xuan.h"
#include "storage_crafting/storage_crafting.h"

namespace storage {
namespace {

using engine::Node;
using model::PartKind;
using model::PiecePtr;

constexpr engine::Rect kList{0, 0, 980, 1176};

// A count equal to the capacity is still plain; the red starts one above it.
std::string SpaceText(std::size_t count) {
  return count > model::kWarehouseCapacity ? fmt::format("<color=red>空间 {0}/1000</color>", count)
                                           : fmt::format("空间 {0}/1000", count);
}

/// Lists one part at a time, or the results of a search.
class Warehouse : public engine::Component {
 public:
  explicit Warehouse(std::vector<PartKind> parts) : parts_(std::move(parts)) {}

  void OnAttach() override {
    std::vector<std::string> labels;
    for (const PartKind part : parts_) labels.push_back(PartName(part));
    tabs_ = &ui::AddTabs(node(), "Tabs", {0, 650, 980, 96}, labels);
    tabs_->on_change = [this](int tab) { OpenEquip(tab); };
    grid_ = &AddPieceGrid(node(), "List", kList);
    ui::AddLabel(node(), "Hint", {-250, -650, 460, 60}, "点击装备可查看详情", ui::kNote,
                 ui::Align::kLeft);
    ui::AddButton(node(), "ShaiXuanBTN", {135, -650, 220, 92}, "查找", [this] { OfferFilter(); });
    ui::AddButton(node(), "ZhengLi", {375, -650, 220, 92}, "整理", [this] {
      // Sorts the stored list itself, not a copy for display, so the new order outlasts this
      // screen. The listing has to be opened again to show it, which also leaves any search
      // results.
      SortByTemplate(part());
      OpenEquip(tab_);
    });
    card_holder_ = &node().AddChild("ED");
    // Scales the holder so that a card placed in it is as wide as the list.
    card_holder_->SetScale(kList.w / kCardSize.x);
    OpenEquip(0);
  }

 private:
  PartKind part() const { return parts_.at(tab_); }
  // ShowResults selects tab -1 to say that no single part is listed, and OpenEquip selects a real
  // tab again.
  bool ShowsResults() const { return tabs_->value() < 0; }

  void OpenEquip(int tab) {
    // Comes first because part() reads tab_, and the list and its empty text below depend on
    // part().
    tab_ = tab;
    tabs_->SetValue(tab);
    List(model::FindSEL(part()), "还没有" + PartName(part()) + "装备");
    core::Game().House->SetFunction("一键分解", [this] { AskToSalvageAll(); });
  }

  void ShowResults(const PieceFilter& criteria) {
    // Has to come before List, which ends in ShowSpace and asks there whether results are shown.
    // tab_ keeps its value, so sorting from the results returns to the part listed last.
    tabs_->SetValue(-1);
    List(criteria.SearchWarehouses(), kNoMatchText);
    core::Game().House->SetFunction("查找装备", [this] { OpenFilter(); });
  }

  /// The function button opens the filter until the next listing.
  void OfferFilter() {
    core::Game().House->SetLevel("");
    core::Game().House->SetFunction("查找装备", [this] { OpenFilter(); });
  }

  void List(model::PieceList pieces, std::string empty_text) {
    card_holder_->DestroyChildren();
    // Emptied before the grid shows the new pieces, since Dress fills it again as the tiles are
    // drawn.
    marked_new_.clear();
    grid_->Show(std::move(pieces), std::move(empty_text),
                [this](EquipmentUI& tile, const PiecePtr& piece) { Dress(tile, piece); });
    ShowSpace();
  }

  void Dress(EquipmentUI& tile, const PiecePtr& piece) {
    // The flag must be read before SetNEC, which clears it. On the first draw the piece enters the
    // set; on a redraw the flag is false and SetNEC hides the marker, but the set still holds the
    // piece and the next call shows it again.
    if (piece->NewEquip) marked_new_.insert(piece);
    tile.SetNEC(piece);
    tile.ShowNewMarker(marked_new_.contains(piece));
    tile.button().Bind([this, &tile] { OpenCard(tile); });
  }

  void ShowSpace() const {
    // Results can mix several parts, so no one list's count would fit them and the text is left
    // blank.
    core::Game().House->SetLevel(ShowsResults() ? "" : SpaceText(model::FindSEL(part()).size()));
  }

  /// The card takes the half of the list in which the tile is not.
  void OpenCard(const EquipmentUI& tile) {
    const bool upper_half = tile.node().CanvasRect().y > grid_->node().CanvasRect().y;
    // The distance from the list's centre at which the card touches its edge. A card 600 high
    // after scaling gives (1176 - 600) / 2 = 288, so it sits at -288 for a tile in the upper half
    // and at 288 otherwise.
    const float reach = (kList.h - kCardSize.y * card_holder_->scale.y) / 2;
    card_holder_->position.y = upper_half ? -reach : reach;
    card_holder_->DestroyChildren();
    grid_->Choose(tile.piece());
    kEquipmentDetails.Instantiate(*card_holder_).SetCK(tile.piece(), [this] {
      grid_->DropUnstored();
      ShowSpace();
    });
  }

  void AskToSalvageAll() {
    // The answer comes later, when this screen may be gone, so the handle is tested before use.
    // The part is looked up at that moment, too.
    core::Confirm("是否一键分解装备？", [self = engine::Handle(*this)] {
      if (!self) return;
      SalvageUnlocked(self->part());
      self->OpenEquip(self->tab_);
    });
  }

  void OpenFilter() {
    ShaiXuan& filter = kShaiXuanObj.Instantiate(*core::Game().MiniGame);
    // The filter hangs under MiniGame and not under this node, so it reaches the warehouse through
    // a handle that it tests first. The criteria are read when the search is started, not when the
    // filter opens.
    filter.Set(
        {},
        [self = engine::Handle(*this), &filter] {
          if (self) self->ShowResults(filter.criteria());
        },
        [&filter] { filter.node().Destroy(); });
  }

  std::vector<PartKind> parts_;
  /// The tab listed last, which a search does not change.
  int tab_ = 0;
  /// These keep their marker for as long as this listing lasts, however often they are drawn.
  std::set<PiecePtr> marked_new_;
  ui::Tabs* tabs_ = nullptr;
  PieceGrid* grid_ = nullptr;
  Node* card_holder_ = nullptr;
};

void OpenWarehouse(std::string title, std::vector<PartKind> parts) {
  core::InHouse({.title = std::move(title)})
      .AddChild("ItemList", core::kHouseContent)
      .Add<Warehouse>(std::move(parts));
}

}  // namespace

void InEquipWarehouse() {
  using enum PartKind;
  OpenWarehouse("装备库", {Arms, Head, Body, Hand, Foot});
}

void InSPWarehouse() { OpenWarehouse("首饰库", {PartKind::Ring, PartKind::Necklace}); }

}  // namespace storage
