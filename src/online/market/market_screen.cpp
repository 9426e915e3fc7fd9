/*
 * Draws the black market and turns clicks into purchase requests. OnAttach builds the fixed parts
 * and keeps pointers to the nodes that change; Open stores the wares, and SetBlockShop rebuilds
 * the stalls from them, the player's crystals and the slot flags in State(). Clicking a stall runs
 * Choose, which swaps the hint for the details, whose button leads through AskToBuy to HeiShiShop.
 * Nothing here takes crystals or wares away, so a purchase shows only after another SetBlockShop.
 */
#include "online/market/market_screen.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "core/goods.h"
#include "core/ui/services.h"
#include "core/ui/widgets.h"
#include "model/solo_equipment.h"
#include "online/codes/code_panel.h"
#include "online/market/black_market.h"
#include "online/state.h"
#include "storage_crafting/storage/piece_text.h"

namespace online {
namespace {

using engine::Node;
using engine::Rect;

constexpr int kStallsPerRow = 5;
constexpr engine::Vec2 kStallPitch{198, 232};
constexpr engine::Vec2 kStallSize{186, 220};
// The centre of slot 0. Two pitches of 198 left of the middle, it centres a row of five on x = 0.
constexpr engine::Vec2 kFirstStall{-396, 510};
constexpr Rect kCounter{0, -195, 980, 690};

struct CodeService {
  const char* node;
  const char* sprite;
  const char* name;
  void (*open)();
};
constexpr std::array<CodeService, 3> kCodeServices{{
    {"GetEquip", "Market/Void", "放入虚空", GetEquip},
    {"DuiHuanBTN", "Market/Trade", "交易码", DuiHuanBTN},
    {"LQHKBTN", "Market/Feedback", "回馈码", LQHKBTN},
}};

std::string CrystalSprite() { return core::GoodsOf(core::Resource::Crystal).sprite; }
bool CanAfford(int price) { return price <= core::Game().shuijing; }

std::string RedIfTooDear(const std::string& text, int price) {
  return CanAfford(price) ? text : fmt::format("<color=red>{0}</color>", text);
}

// The crystals are counted at the click, so a count that has changed since the details were drawn
// is respected. HeiShiShop runs only if the player confirms.
void AskToBuy(int slot, int price) {
  if (!CanAfford(price)) return core::NewTip("【魔晶】数量不足");
  core::Confirm(fmt::format("是否要花费{0}【魔晶】购买该物品？", price),
                [slot] { HeiShiShop(slot); });
}

void AddCodeServices(Node& screen) {
  constexpr float kPitch = 332;
  // The three cards stand at x = -332, 0 and 332; a fourth entry would put the row off centre.
  Rect place{-kPitch, -625, 316, 130};
  for (const CodeService& service : kCodeServices) {
    Node& card = ui::AddBox(screen, service.node, place, ui::kCard).node();
    ui::AddImage(card, "Image", {-92, 0, 92, 92}, service.sprite);
    ui::AddLabel(card, "Content", {54, 0, 180, 80}, service.name);
    ui::MakeButton(card, service.open);
    place.x += kPitch;
  }
}

void DescribeWare(Node& details, const Ware& ware, int slot) {
  const model::SoloEquipment& piece = *ware.piece;
  ui::AddTile(details, "Tile", {-385, 245, 150, 150}, piece.Sprite(), ui::RankColor(piece.PinZhi));
  ui::AddLabel(details, "EName", {-65, 245, 440, 160}, storage::TitleText(piece), ui::kHeading,
               ui::Align::kLeft);
  ui::AddLabel(details, "Monet", {320, 302, 280, 56},
               RedIfTooDear(fmt::format("价格：{0}魔晶", ware.price), ware.price));
  // The button copies slot and price, so it doesn't depend on the Ware reference after this call.
  ui::AddButton(
      details, "Buy", ui::ButtonAt(320, 218), "购买",
      [slot, price = ware.price] { AskToBuy(slot, price); }, ui::Emphasis::kPrimary);
  ui::AddDivider(details, {0, 148}, 920);
  ui::AddScrollText(details, "Mask", {0, -98, 920, 460}, storage::AffixText(piece), ui::kSmall,
                    ui::Align::kLeft, "Point");
}

}  // namespace

void MarketScreen::OnAttach() {
  node().Place(core::kHouseContent);
  ui::AddLabel(node(), "Motto", {-180, 665, 600, 60}, "来路不问，只收魔晶", ui::kNote,
               ui::Align::kLeft);
  Node& purse = ui::AddBox(node(), "Purse", {330, 665, 320, 68}, ui::kPill).node();
  ui::AddImage(purse, "Image", {-112, 0, 52, 52}, CrystalSprite());
  crystals_ = &ui::AddLabel(purse, "ShuiJing", {28, 0, 220, 60});
  stalls_ = &node().AddChild("Equip");

  ui::AddBox(node(), "Counter", kCounter, ui::kWell);
  hint_ = &node().AddChild("Hint", kCounter);
  ui::AddImage(*hint_, "Image", {0, 90, 240, 240}, "Market/Trader");
  ui::AddLabel(*hint_, "Text", {0, -120, 860, 130},
               "点击商品查看详情\n联网时，在野外探索或战斗中有机会找到魔晶", ui::kNote);
  // Covers the same area as the hint; SetBlockShop and Choose fill one and empty or hide the
  // other.
  details_ = &node().AddChild("OldEquipment", kCounter);
  AddCodeServices(node());
}

void MarketScreen::Open(std::vector<Ware> wares) {
  wares_ = std::move(wares);
  SetBlockShop();
}

// Needs the nodes that OnAttach made. The details go along with the stalls, so that none stay open
// for a ware that has since gone.
void MarketScreen::SetBlockShop() {
  crystals_->text = fmt::format("魔晶：{0}", core::Game().shuijing);
  stalls_->DestroyChildren();
  for (int slot = 0; slot < kBlackShopSlots; ++slot) AddStall(slot);
  details_->DestroyChildren();
  hint_->SetActive(true);
}

void MarketScreen::AddStall(int slot) {
  const int row = slot / kStallsPerRow;
  // Slot 7 is in row 1, column 2: x = -396 + 2 * 198 = 0 and y = 510 - 232 = 278.
  const engine::Vec2 center{
      kFirstStall.x + kStallPitch.x * static_cast<float>(slot % kStallsPerRow),
      kFirstStall.y - kStallPitch.y * static_cast<float>(row)};
  Node& stall =
      ui::AddBox(*stalls_, std::to_string(slot), Rect::Around(center, kStallSize), ui::kCard)
          .node();
  ui::Tile& tile = ui::AddTile(stall, "Tile", {0, 28, 140, 140});
  // A slot is empty when the offer is too short to reach it or its flag is off. Such a stall gets
  // no button, which keeps Choose from indexing past wares_.
  if (slot >= std::ssize(wares_) || !State().BlackShopBool.at(slot)) {
    ui::AddLabel(stall, "Text", {0, -76, 170, 50}, "暂无商品", ui::kNote);
    return;
  }
  const auto& [piece, price] = wares_[slot];
  tile.Set(piece->Sprite(), ui::RankColor(piece->PinZhi));
  tile.SetCorner(std::to_string(piece->EquipmentLevel));
  ui::AddImage(stall, "Crystal", {-32, -76, 44, 44}, CrystalSprite());
  ui::AddLabel(stall, "Price", {40, -76, 84, 50}, RedIfTooDear(std::to_string(price), price),
               ui::kSmall, ui::Align::kLeft);
  ui::MakeButton(stall, [this, slot] { Choose(slot); });
}

void MarketScreen::Choose(int slot) {
  // Relies on AddStall adding one child per slot, in order and for empty slots too, so that child
  // index and slot agree.
  for (int each = 0; each < kBlackShopSlots; ++each) {
    stalls_->Child(each).Get<engine::Box>()->style = each == slot ? ui::kCardChosen : ui::kCard;
  }
  hint_->SetActive(false);
  details_->DestroyChildren();
  DescribeWare(*details_, wares_[slot], slot);
}

}  // namespace online
