/*
 * Builds the detail panel's texts from recipes, shop offers and finished pieces. A blueprint offer
 * leads on to the text of the recipe it teaches, and an equipment recipe is shown through a trial
 * piece of flawless work. The goods held and the world level are read during the call, so a text
 * goes stale once they change.
 */
#include "storage_crafting/crafting/descriptions.h"

#include <fmt/core.h>

#include "core/ui/theme.h"
#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/crafting/offers.h"
#include "storage_crafting/crafting/recipes.h"
#include "storage_crafting/storage/piece_text.h"

namespace storage {
namespace {

std::string Dim(const std::string& text) { return engine::Colored(text, ui::kInkDim); }

std::string ItemText(const core::Goods& goods) {
  return goods.description + "\n" + Dim(fmt::format("持有：{}", goods.held));
}

std::string PieceHeading(const model::SoloEquipment& piece) {
  return Dim(fmt::format("{}　等级：{}", PartName(piece.Part), piece.GetLevel()));
}

/// The best that a recipe for equipment can give, luck aside.
std::string BestPieceText(const Formula& recipe) {
  // A trial piece that CraftPiece does not store, so showing a recipe adds nothing to the player's
  // equipment.
  const model::PiecePtr piece = CraftPiece(recipe.ItemID, kFlawless, core::Game().WordLevel);
  piece->QiangHua = 0;
  piece->Recompute();
  std::string text = PieceHeading(*piece) + "\n" + PlainAffixText(piece->BasePointList, *piece);
  // The note below names the craft levels in plain text, so it has to change together with
  // DustSlots.
  if (KindOf(recipe) != RecipeKind::Forge) return text;
  return text + "\n" +
         Dim(fmt::format("以上为完美打造时的属性。淬火温度：{}\n"
                         "打造品质决定基础属性；打造等级达到40、60、80、100时各得一个附魔槽。",
                         recipe.WenDu));
}

std::string BlueprintText(const Shop& offer) {
  const bool forge = KindOf(offer) == OfferKind::ForgeBlueprint;
  // ShopID is a position in one of two lists, so the offer's kind has to pick the list first. at()
  // throws when the position is out of range.
  const std::vector<Formula> recipes =
      forge ? core::FormulaJsonLoad() : core::TailorFormulaJsonLoad();
  const Formula& recipe = recipes.at(offer.ShopID);
  return fmt::format("购买后可在{}制作。\n{}\n{}{}", forge ? "铁匠铺" : "裁缝铺", Describe(recipe),
                     Dim("材料："), core::PriceText(recipe.UseItemList));
}

std::string FollowerText(const Shop& offer) {
  // Growth is kept in tenths: 12 reads as 1.2. A follower's offer needs five values, or at()
  // throws.
  const auto rate = [&offer](int index) { return offer.ValueList.at(index) / 10.0; };
  return core::Game().ProfessionList.at(OfferedProfession(offer)).ProfessionName + "·" +
         offer.ShopMiaoShu + "\n" +
         Dim(fmt::format("力量成长：{:.1f}\n智慧成长：{:.1f}\n敏捷成长：{:.1f}\n技巧成长：{:.1f}\n"
                         "体力成长：{:.1f}",
                         rate(0), rate(1), rate(2), rate(3), rate(4)));
}

}  // namespace

std::string Describe(const Formula& recipe) {
  if (MakesPiece(recipe)) return recipe.JieShao + "\n" + BestPieceText(recipe);
  return MakesItem(recipe) ? ItemText(ItemProduct(recipe)) : recipe.JieShao;
}

std::string Describe(const Shop& offer) {
  switch (KindOf(offer)) {
    case OfferKind::Raw:
      return ItemText(core::GoodsOf(core::ItemKind::Raw, offer.ShopID));
    case OfferKind::Consumable:
      return ItemText(core::GoodsOf(core::ItemKind::Consumable, offer.ShopID));
    case OfferKind::ForgeBlueprint:
    case OfferKind::TailorBlueprint:
      return BlueprintText(offer);
    case OfferKind::Reputation: {
      const core::Prestige& faction = core::Game().PrestigeList.at(offer.ShopID);
      return fmt::format("{}声望 + {}\n{}", faction.Name, offer.ValueList.at(0),
                         Dim(faction.MiaoShu));
    }
    case OfferKind::Follower:
      return FollowerText(offer);
    // Any other kind, such as equipment, gets an empty text.
    default:
      return {};
  }
}

std::string Describe(const model::SoloEquipment& piece) {
  return PieceHeading(piece) + "\n" + AffixText(piece);
}

}  // namespace storage
