/*
 * Shows one recipe or shop offer in a modal panel and carries out the making or buying. Each Set
 * overload turns its record into a Listing for the shared Show, then labels the one action button
 * and binds it to AskToMake or AskToBuy. Those stop at a refusal, put the question through Ask,
 * and leave the payment to Make or Buy, which check once more. OnAttach must have built the
 * widgets before Set runs.
 */
#include "storage_crafting/crafting/formula_details.h"

#include <fmt/core.h>

#include "core/manage.h"
#include "core/ui/services.h"
#include "engine/resources.h"
#include "storage_crafting/crafting/descriptions.h"
#include "storage_crafting/crafting/offers.h"
#include "storage_crafting/crafting/recipes.h"
#include "storage_crafting/crafting/shop_window.h"
#include "storage_crafting/crafting/works_top.h"

namespace storage {
namespace {

using engine::Node;

constexpr float kSlotPitch = 205;

struct Wording {
  const char* button;
  const char* question;
};

Wording WordingOf(const Formula& recipe) {
  if (KindOf(recipe) == RecipeKind::Forge) {
    return {"打造", "是否开始打造该装备？\n打造过程中不可中断，否则会极大影响装备的品质。"};
  }
  if (KindOf(recipe) == RecipeKind::Tailor) return {"缝纫", "是否开始缝纫该装备？"};
  return {"制作", "是否制作该物品？"};
}

Wording WordingOf(const Shop& offer) {
  if (KindOf(offer) == OfferKind::Follower) return {"招募", "是否招募该追随者？"};
  return {"购买", "是否购买该物品？"};
}

// A cost of zero or less leaves just the framed tile, without name, counts or tooltip. The slot is
// marked only when less is held than needed: 3 held against a cost of 5 is, 5 against 5 is not.
void AddSlot(Node& strip, int index, float x, const Cost& cost) {
  const core::Goods& goods = cost.goods;
  const bool lacking = goods.held < cost.amount;
  Node& slot = ui::AddTile(strip, fmt::format("Cost{}", index), {x, 50, 128, 128}, goods.sprite,
                           lacking ? ui::kBad : ui::kLine)
                   .node();
  if (cost.amount <= 0) return;
  const std::string count = fmt::format("x{0}", cost.amount);
  ui::AddLabel(slot, "Name", {0, -88, 200, 40}, goods.name, ui::kSmall.Sized(28));
  ui::AddLabel(slot, "Count", {0, -130, 200, 46},
               lacking ? "<color=red>" + count + "</color>" : count);
  ui::AddLabel(slot, "Held", {0, -172, 200, 40}, "持有 " + core::XianShiHuoBi(goods.held),
               ui::kNote.Sized(28));
  slot.Add<core::MiaoShu>(goods.name + "\n" + goods.description);
}

}  // namespace

void FormulaDetails::OnAttach() {
  ui::MakeModal(node());
  Node& panel = ui::AddPanel(node(), "FormulaDetailsBack", {0, -50, 920, 1360});
  image_ = &ui::AddTile(panel, "EImage", {-310, 545, 190, 190});
  name_ = &ui::AddLabel(panel, "Name", {115, 545, 600, 160}, {}, ui::kTitle, ui::Align::kLeft);
  ui::AddBox(panel, "Well", {0, 165, 840, 510}, ui::kWell);
  content_ = &ui::AddScrollText(panel, "Content", {0, 165, 820, 480});
  ui::AddDivider(panel, {0, -130}, 800);
  costs_ = &panel.AddChild("Expend", {0, -285, 840, 300});
  make_ = &ui::AddButton(panel, "Make", ui::ButtonAt(-190, -580), {});
  ui::AddButton(panel, "Back", ui::ButtonAt(190, -580), "返回", [this] { Badk(); });
}

void FormulaDetails::Show(const Listing& listing, std::string description, bool possible) {
  image_->Set(listing.sprite, ui::kTrim);
  name_->text = listing.name;
  content_->text = std::move(description);
  // Only the emphasis depends on `possible`. The button stays bound, so that a tap can still tell
  // the player why it is refused.
  ui::SetEmphasis(*make_, possible ? ui::Emphasis::kPrimary : ui::Emphasis::kNormal);
  // Set runs again on an open panel after an item is made, so the slots of the previous call must
  // go first.
  costs_->DestroyChildren();
  const int count = static_cast<int>(listing.costs.size());
  for (int i = 0; i < count; ++i) {
    // Centres the slots around x = 0: three costs land at -205, 0 and 205, two at -102.5 and
    // 102.5.
    AddSlot(*costs_, i, kSlotPitch * static_cast<float>(2 * i + 1 - count) / 2, listing.costs[i]);
  }
}

void FormulaDetails::Set(const Formula& formula) {
  Show(ListingOf(formula), Describe(formula), !CheckRecipe(formula));
  ui::SetLabel(*make_, WordingOf(formula).button);
  make_->Bind([this, formula] { AskToMake(formula); });
}

void FormulaDetails::Set(const Shop& shop) {
  // Built once and captured by the button below, so that the piece bought is the very one
  // described here. It is null for offers other than equipment.
  const model::PiecePtr piece = SellsPiece(shop) ? OfferedPiece(shop) : nullptr;
  Show(ListingOf(shop), piece ? Describe(*piece) : Describe(shop), !CheckOffer(shop));
  // Must follow Show, which has just set the image with the plain trim.
  if (piece) image_->Set(piece->Sprite(), ui::RankColor(piece->PinZhi));
  ui::SetLabel(*make_, WordingOf(shop).button);
  make_->Bind([this, shop, piece] { AskToBuy(shop, piece); });
}

void FormulaDetails::Ask(std::string question, engine::Action action) {
  // The action captures a bare `this`, so the handle is tested first: the panel may be gone by the
  // time the player answers.
  core::Confirm(std::move(question), [panel = engine::Handle(*this), action = std::move(action)] {
    if (panel) action();
  });
  // The field-event queue waits for the shop window, so Cancel must not move it on.
  core::SetCloseDeFine([] { core::Game().DefineDialog->Close(); });
}

void FormulaDetails::AskToMake(const Formula& formula) {
  if (Refused(CheckRecipe(formula))) return;
  Ask(WordingOf(formula).question, [this, formula] {
    if (Refused(Make(formula))) return;
    if (KindOf(formula) == RecipeKind::Forge) {
      Badk();
      // The panel has just been destroyed, so from here on only the captured formula may be used,
      // no member.
      kWorkTop.Instantiate(*core::Game().MiniGame).Set(formula);
    } else {
      engine::PlaySound("Sound/DiLing");
      // Fills the panel anew from the changed stock, so that the player sees the new counts and
      // can make another.
      Set(formula);
    }
  });
}

void FormulaDetails::AskToBuy(const Shop& shop, const model::PiecePtr& piece) {
  // The refusal is recognised by its text below, so CheckOffer has to return exactly
  // kCannotAfford.
  const Refusal refusal = CheckOffer(shop);
  // For anything but equipment, the red counts are the whole answer.
  if (refusal == kCannotAfford && !piece) return;
  if (Refused(refusal)) return;
  Ask(WordingOf(shop).question, [this, shop, piece] {
    if (Refused(Buy(shop, piece))) return;
    engine::PlaySound("Sound/Coin");
    Badk();
    if (ShopWindow* window = kShop.FindIn(*core::Game().MiniGame)) window->ShowStanding();
  });
}

}  // namespace storage
