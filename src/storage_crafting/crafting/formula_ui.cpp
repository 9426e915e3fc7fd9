/*
 * Draws recipes and offers as cards in a scrolling list. FormulaList hands each grid cell a new
 * FormulaUI row, and the caller's filler picks the record and calls Set on it. Both Set overloads
 * go through Fill, which lays out the card and returns its button, and then bind a tap that opens
 * the detail panel.
 */
#include "storage_crafting/crafting/formula_ui.h"

#include <fmt/core.h>

#include <array>

#include "core/manage.h"
#include "core/ui/tips.h"
#include "engine/numeric.h"
#include "storage_crafting/crafting/formula_details.h"
#include "storage_crafting/crafting/offers.h"
#include "storage_crafting/crafting/recipes.h"

namespace storage {
namespace {

using engine::Node;
using engine::Rect;

constexpr float kRowPitch = 216;
// The picture tile spans 24 to 180 from the card's left edge, so text that starts at 200 clears it
// by 20.
constexpr float kTextInset = 200;
constexpr float kCostPitch = 176;

constexpr std::array kRequirements = {"需求声望：中立", "需求声望：友善", "需求声望：尊敬",
                                      "需求声望：崇敬", "需求声望：崇拜"};

// A `ShopNeed` outside the table gives an empty line. That hides only the text: the tap still
// compares the standing.
std::string RequirementLine(const Shop& offer, int faction) {
  if (!engine::InRange(kRequirements, offer.ShopNeed)) return {};
  const std::string line = kRequirements[offer.ShopNeed];
  return HasStanding(offer, faction) ? line : "<color=red>" + line + "</color>";
}

// Each cost takes 176: the icon covers 0 to 54 and the count 60 to 176. A cost without a positive
// amount shows its icon alone but still uses up its place.
void AddCosts(Node& strip, const std::vector<Cost>& costs) {
  float left = strip.LocalRect().left();
  for (const Cost& cost : costs) {
    ui::AddImage(strip, "Icon", {left + 27, 0, 54, 54}, cost.goods.sprite);
    if (cost.amount > 0) {
      ui::AddLabel(strip, "Count", {left + 118, 0, 116, 50}, fmt::format("x{0}", cost.amount),
                   ui::kSmall, ui::Align::kLeft);
    }
    left += kCostPitch;
  }
}

}  // namespace

engine::Button& FormulaUI::Fill(std::string name, const Listing& listing, std::string note) {
  // The card takes its size from the cell, so the row must already hang under a parent when it is
  // filled.
  const Rect place = node().parent()->LocalRect().Inset(6);
  Node& card = ui::AddBox(node(), std::move(name), place, ui::kCard).node();
  // Turns a centre height and a line height into a strip right of the picture: line(62, 56) runs
  // from y = 34 to 90.
  const auto line = [&place](float y, float height) {
    return Rect::FromEdges(place.left() + kTextInset, y - height / 2, place.right() - 16,
                           y + height / 2);
  };
  ui::AddTile(card, "EImage", {place.left() + 102, 0, 156, 156}, listing.sprite, ui::kTrim);
  ui::AddLabel(card, "Name", line(62, 56), listing.name, ui::kHeading, ui::Align::kLeft);
  ui::AddLabel(card, "Point", line(5, 60), std::move(note), ui::kNote, ui::Align::kLeft);
  AddCosts(card.AddChild("Expend", line(-60, 56)), listing.costs);
  return ui::MakeButton(card);
}

void FormulaUI::Set(const Formula& formula) {
  Fill(fmt::format("Recipe{}", formula.FormulaID), ListingOf(formula),
       fmt::format("<color=yellow>{0}</color>", formula.JieShao))
      .Bind([formula] { kFormulaDetails.Instantiate(*core::Game().MiniGame).Set(formula); });
}

void FormulaUI::Set(const Shop& shop, int PreId) {
  // The changes to the name below stay in this row, because the detail panel makes its own listing
  // from the offer.
  Listing listing = ListingOf(shop);
  if (KindOf(shop) == OfferKind::NamedPiece) listing.name = shop.ShopMiaoShu;
  if (KindOf(shop) == OfferKind::Raw || KindOf(shop) == OfferKind::Consumable) {
    listing.name += " x1";
  }
  Fill(fmt::format("Offer{}", shop.ShopNumber), listing, RequirementLine(shop, PreId))
      .Bind([shop, PreId] {
        // CheckOffer leaves standing out, so this test is what keeps the panel closed to a player
        // without it. It runs at the tap and thus uses the standing of that moment.
        if (!HasStanding(shop, PreId)) return core::NewTip("当前声望不足");
        kShopDetails.Instantiate(*core::Game().MiniGame).Set(shop);
      });
}

void FormulaList::OnAttach() {
  const Rect inside = node().LocalRect().Inset(10);
  node().Add<engine::Box>(ui::kWell);
  grid_ = &ui::AddGrid(node(), "Mask", inside, 1, kRowPitch, "Panle");
  empty_ = &ui::AddLabel(node(), "Empty", inside.Inset(60), {}, ui::kBody.In(ui::kInkDim));
  ui::AddImage(empty_->node(), "Image", {0, 170, 180, 180}, "Storage/Empty").color =
      ui::kUnavailable;
}

void FormulaList::Show(int count, std::string empty_text, RowFiller fill) {
  empty_->text = std::move(empty_text);
  empty_->node().SetActive(count == 0);
  grid_->SetItems(count, [fill = std::move(fill)](Node& cell, int index) {
    fill(kFormulaRow.Instantiate(cell), index);
  });
  // The same list is filled again when its contents change, and would otherwise keep the scroll
  // position of the previous rows.
  grid_->view().ScrollTo(0);
}

FormulaList& AddFormulaList(Node& parent, const Rect& place) {
  return parent.AddChild("FormulaList", place).Add<FormulaList>();
}

}  // namespace storage
