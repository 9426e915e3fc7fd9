#include "storage_crafting/crafting/shop_window.h"

#include "core/manage.h"
#include "storage_crafting/crafting/formula_ui.h"
#include "storage_crafting/crafting/offers.h"

namespace storage {

void OpenJunXuGuan(int jxgid) { kShop.Instantiate(*core::Game().MiniGame).Open(jxgid); }

void ShopWindow::OnAttach() {
  ui::MakeModal(node());
  engine::Node& panel = ui::AddPanel(node(), "ShopBack", ui::kStage.Inset(20));
  name_ = &ui::AddLabel(panel, "Name", {0, 815, 900, 80}, {}, ui::kTitle);
  ui::AddDivider(panel, {0, 762}, 920);
  engine::Node& plate = ui::AddBox(panel, "Plate", {0, 705, 560, 70}, ui::kPill).node();
  ui::AddImage(plate, "Laurels", {-230, 0, 52, 52}, "Plot/SW");
  standing_ = &ui::AddLabel(panel, "Level", {20, 705, 440, 60});
  list_ = &AddFormulaList(panel.AddChild("HouseTransForm"), {0, -35, 980, 1370});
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
  list_->Show(static_cast<int>(offers.size()), "物资已经售罄",
              [offers, faction](FormulaUI& row, int index) { row.Set(offers[index], faction); });
  ShowStanding();
}

void ShopWindow::ShowStanding() {
  standing_->text = core::Game().PrestigeList.at(faction_).GetLevel();
  list_->Redraw();
}

}  // namespace storage
