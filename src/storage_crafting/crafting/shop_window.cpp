/*
 * Builds the quartermaster's window in OnAttach and fills it in Open, which loads the faction's
 * offers, drops those no longer to be had and collects the price ids they use. ShowStanding then
 * writes the standing, rebuilds the holdings line and redraws the rows, so it also serves to
 * refresh the window later. It reads what Open has set, so Open has to come first.
 */
#include "storage_crafting/crafting/shop_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "core/goods.h"
#include "core/manage.h"
#include "storage_crafting/crafting/formula_ui.h"
#include "storage_crafting/crafting/offers.h"

namespace storage {
namespace {

constexpr float kHoldingsY = 634;
constexpr float kIconSize = 44;
constexpr float kHoldingGap = 36;

}  // namespace

void OpenJunXuGuan(int jxgid) { kShop.Instantiate(*core::Game().MiniGame).Open(jxgid); }

void ShopWindow::OnAttach() {
  ui::MakeModal(node());
  engine::Node& panel = ui::AddPanel(node(), "ShopBack", ui::kStage.Inset(20));
  name_ = &ui::AddLabel(panel, "Name", {0, 815, 900, 80}, {}, ui::kTitle);
  ui::AddDivider(panel, {0, 762}, 920);
  engine::Node& plate = ui::AddBox(panel, "Plate", {0, 705, 560, 70}, ui::kPill).node();
  ui::AddImage(plate, "Laurels", {-230, 0, 52, 52}, "Plot/SW");
  standing_ = &ui::AddLabel(panel, "Level", {20, 705, 440, 60});
  holdings_ = &panel.AddChild("Holdings", {0, kHoldingsY, 920, 48});
  list_ = &AddFormulaList(panel.AddChild("HouseTransForm"), {0, -63, 980, 1314});
  ui::AddButton(panel, "Out", ui::ButtonAt(0, -802), "离开", [this] {
    node().Destroy();
    core::FieldEventNext();
  });
}

void ShopWindow::Open(int faction) {
  faction_ = faction;
  const core::ShopPlayer shop = LoadShop(faction);
  name_->text = shop.JunXuGuanName;
  std::vector<Shop> offers = shop.JunXuGuanShopList;
  std::erase_if(offers, [](const Shop& offer) { return CheckNotOwned(offer).has_value(); });
  currencies_.clear();
  for (const Shop& offer : offers) {
    for (const core::ShopUse& cost : offer.ShopMoney) {
      if (std::ranges::find(currencies_, cost.RawID) == currencies_.end()) {
        currencies_.push_back(cost.RawID);
      }
    }
  }
  // Gold, iron, wood and fame first, as the resource bar has them; then materials as they come.
  const auto resources = std::ranges::stable_partition(currencies_, [](int id) { return id < 0; });
  // Ids below zero are the resources, sorted downwards from -1: the partition turns 5, -3, 7, -1
  // into -3, -1, 5, 7, and this makes it -1, -3, 5, 7. resources.begin() is the partition point,
  // so the materials stay as they came.
  std::ranges::sort(currencies_.begin(), resources.begin(), std::greater{});
  // The rows get their own copy of the offers, because they may be filled again by Redraw when
  // this function's vector is gone.
  list_->Show(static_cast<int>(offers.size()), "物资已经售罄",
              [offers, faction](FormulaUI& row, int index) { row.Set(offers[index], faction); });
  ShowStanding();
}

void ShopWindow::ShowStanding() {
  standing_->text = core::Game().PrestigeList.at(faction_).GetLevel();
  ShowHoldings();
  list_->Redraw();
}

void ShopWindow::ShowHoldings() {
  holdings_->DestroyChildren();
  if (currencies_.empty()) return;
  std::vector<engine::Node*> entries;
  engine::Text& lead = ui::AddLabel(*holdings_, "Lead", {}, "持有", ui::kNote);
  entries.push_back(&lead.node());
  for (const std::int16_t id : currencies_) {
    const core::Goods goods = core::PriceGoods(id);
    engine::Node& entry = holdings_->AddChild(fmt::format("Holding{}", id));
    ui::AddImage(entry, "Icon", {}, goods.sprite);
    ui::AddLabel(entry, "Count", {}, core::XianShiHuoBi(goods.held), ui::kSmall, ui::Align::kLeft);
    entries.push_back(&entry);
  }
  // Side by side, centred in the line.
  const auto width = [](engine::Node& entry) {
    if (auto* text = entry.Get<engine::Text>()) return text->PreferredSize().x;
    return kIconSize + 6 + entry.At<engine::Text>("Count").PreferredSize().x;
  };
  // Starts one gap short, as the loop adds a gap for the last entry too. Widths of 100 and 150
  // give a total of 286, so the first entry starts at -143 and the second, from -7, ends at 143.
  float total = -kHoldingGap;
  for (engine::Node* entry : entries) total += width(*entry) + kHoldingGap;
  float left = -total / 2;
  for (engine::Node* entry : entries) {
    const float w = width(*entry);
    entry->Place({left + w / 2, 0, w, 48});
    if (engine::Node* icon = entry->Find("Icon")) {
      // Positions are centres, measured from the middle of the entry. In an entry 150 wide the
      // icon sits at -53 and the count, 100 wide, at 25, which leaves 6 between them.
      icon->Place({(kIconSize - w) / 2, 0, kIconSize, kIconSize});
      entry->At("Count").Place({(kIconSize + 6) / 2, 0, w - kIconSize - 6, 48});
    }
    left += w + kHoldingGap;
  }
}

}  // namespace storage
