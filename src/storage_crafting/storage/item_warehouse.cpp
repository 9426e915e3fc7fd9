// The warehouse of counted items.

#include <fmt/core.h>

#include <array>

#include "core/goods.h"
#include "core/ui/services.h"
#include "storage_crafting/storage/piece_grid.h"
#include "storage_crafting/storage_crafting.h"

namespace storage {
namespace {

using core::ItemKind;
using engine::Node;

// The member pointer names a list inside the game tables, which lets OpenItem read any shelf with
// the same code. The kind must belong to that same list, because GoodsOf looks an item up by kind
// and ID.
struct Shelf {
  const char* label;
  ItemKind kind;
  std::vector<core::Item> core::Tables::*items;
};
// The order is that of the tabs: the tab number is used as an index here.
constexpr std::array<Shelf, 3> kShelves{{
    {"消耗品", ItemKind::Consumable, &core::Tables::ExpendItemList},
    {"原材料", ItemKind::Raw, &core::Tables::RawItemList},
    {"符文石", ItemKind::Rune, &core::Tables::RuneItemList},
}};

void AddItem(Node& cell, const core::Goods& goods) {
  Node& item = ui::AddBox(cell, "Item", cell.LocalRect().Inset(7), ui::kCard).node();
  ui::AddImage(item, "ItemImage", {0, 45, 116, 116}, goods.sprite);
  ui::AddLabel(
      item, "ItemName", {0, -62, 216, 88},
      fmt::format("{0}\n{1}", goods.name, engine::Colored(std::to_string(goods.held), ui::kGold)),
      ui::kSmall);
  item.Add<core::MiaoShu>(goods.description);
}

void OpenItem(PieceGrid& grid, const Shelf& shelf) {
  std::vector<core::Goods> held;
  for (const core::Item& item : core::Game().*shelf.items) {
    // Items with a count of zero get no cell. The goods are collected when the shelf is opened, so
    // the listing is a snapshot.
    if (item.GetValue() != 0) held.push_back(core::GoodsOf(shelf.kind, item.ItemID));
  }
  grid.ShowCells(static_cast<int>(held.size()), fmt::format("还没有任何{}", shelf.label),
                 [held](Node& cell, int index) { AddItem(cell, held[index]); });
}

}  // namespace

void InWarehouse() {
  Node& screen = core::InHouse({.title = "仓库"}).AddChild("ItemList", core::kHouseContent);
  PieceGrid& grid = AddPieceGrid(screen, "List", {0, -25, 980, 1220}, 4, 250);
  ui::AddLabel(screen, "Hint", {0, -672, 900, 50}, "按住物品可查看说明", ui::kNote);

  std::vector<std::string> labels;
  for (const Shelf& shelf : kShelves) labels.emplace_back(shelf.label);
  ui::AddTabs(screen, "Tabs", {0, 650, 980, 96}, labels).on_change = [&grid](int tab) {
    OpenItem(grid, kShelves.at(tab));
  };
  // The tab handler is attached after the tabs are built, so the first shelf is opened by hand.
  OpenItem(grid, kShelves.front());
}

}  // namespace storage
