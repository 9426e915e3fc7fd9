/*
 * Decides which recipes can be made and exchanges their costs for the product. CheckRecipe tests
 * kind, stock and production limit, and Make repeats it before PayCosts takes anything. Rune
 * recipes need care throughout: their costs can be stones, which are counted and paid apart from
 * resources and raw materials. IsStoneCost draws that line for listing, checking and paying alike.
 */
#include "storage_crafting/crafting/recipes.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ui/tips.h"
#include "model/intake.h"
#include "storage_crafting/crafting/crafted_piece.h"

namespace storage {
namespace {

using core::ItemKind;
using core::UseRawItem;

/// No more of an item is made once this many are held.
constexpr int kProductionLimit = 5000;
constexpr std::int16_t kStonesPerCombining = 3;

/// Of an item recipe, `WenDu` is the yield.
int Yield(const Formula& recipe) { return recipe.WenDu == 0 ? 1 : recipe.WenDu; }

// Any kind but Raw and Rune ends up among the consumables, so callers must make sure of MakesItem
// first.
core::Item& ProductStock(const Formula& recipe) {
  if (KindOf(recipe) == RecipeKind::Raw) return core::RawItem(recipe.ItemID);
  if (KindOf(recipe) == RecipeKind::Rune) return core::Rune(recipe.ItemID);
  return core::Consumable(recipe.ItemID);
}

// In a rune recipe an id from 0 up names a rune stone. Negative ids, and all ids in other recipes,
// are ordinary prices.
bool IsStoneCost(const Formula& recipe, const UseRawItem& cost) {
  return KindOf(recipe) == RecipeKind::Rune && cost.RawID >= 0;
}

core::Goods CostGoods(const Formula& recipe, const UseRawItem& cost) {
  return IsStoneCost(recipe, cost) ? core::GoodsOf(ItemKind::Rune, cost.RawID)
                                   : core::PriceGoods(cost.RawID);
}

/// The costs that are paid in resources and raw materials.
std::vector<UseRawItem> PlainCosts(const Formula& recipe) {
  std::vector<UseRawItem> costs = recipe.UseItemList;
  std::erase_if(costs, [&recipe](const UseRawItem& cost) { return IsStoneCost(recipe, cost); });
  return costs;
}

/// Whether every cost is in stock.
bool UserItemChange(const Formula& recipe) {
  // CanPay sees no stones, so these are checked by the held count of their goods.
  return core::CanPay(PlainCosts(recipe)) &&
         std::ranges::all_of(recipe.UseItemList, [&recipe](const UseRawItem& cost) {
           return CostGoods(recipe, cost).held >= cost.Value;
         });
}

// Tests nothing itself, so it may run only after UserItemChange has passed. The stones are taken
// one cost at a time, since Pay gets only the plain costs.
void PayCosts(const Formula& recipe) {
  core::Pay(PlainCosts(recipe));
  for (const UseRawItem& cost : recipe.UseItemList) {
    if (IsStoneCost(recipe, cost)) core::Rune(cost.RawID).Change(-cost.Value);
  }
}

}  // namespace

bool MakesPiece(const Formula& recipe) {
  return KindOf(recipe) == RecipeKind::Forge || KindOf(recipe) == RecipeKind::Tailor;
}

bool MakesItem(const Formula& recipe) {
  const RecipeKind kind = KindOf(recipe);
  return kind == RecipeKind::Raw || kind == RecipeKind::Consumable || kind == RecipeKind::Rune;
}

core::Goods ItemProduct(const Formula& recipe) {
  if (KindOf(recipe) == RecipeKind::Raw) return core::GoodsOf(ItemKind::Raw, recipe.ItemID);
  if (KindOf(recipe) == RecipeKind::Rune) return core::GoodsOf(ItemKind::Rune, recipe.ItemID);
  return core::GoodsOf(ItemKind::Consumable, recipe.ItemID);
}

// A recipe of an unknown kind keeps an empty name and sprite but still lists its costs. For items
// the yield is part of the name, which Make reuses in its message.
Listing ListingOf(const Formula& recipe) {
  Listing listing;
  if (MakesPiece(recipe)) {
    const core::Equipment& row = core::Game().EquipmentList.at(recipe.ItemID);
    listing.name = row.EquipmentName;
    listing.sprite = model::PieceSprite(row);
  } else if (MakesItem(recipe)) {
    const core::Goods product = ItemProduct(recipe);
    listing.name = fmt::format("{0} x{1}", product.name, Yield(recipe));
    listing.sprite = product.sprite;
  }
  for (const UseRawItem& cost : recipe.UseItemList) {
    listing.costs.push_back({CostGoods(recipe, cost), cost.Value});
  }
  return listing;
}

std::vector<Formula> KnownRecipes(const std::vector<Formula>& recipes,
                                  const std::vector<bool>& flags) {
  std::vector<Formula> known;
  // The shorter list sets the end, so a recipe without a flag counts as unknown.
  for (std::size_t i = 0; i < std::min(recipes.size(), flags.size()); ++i) {
    if (flags[i]) known.push_back(recipes[i]);
  }
  return known;
}

std::vector<Formula> RuneRecipes() {
  const std::vector<core::Item>& stones = core::Game().RuneItemList;
  std::vector<Formula> recipes;
  // Writing the bound as n + 1 leaves out the last stone, which has no successor, and also copes
  // with an empty list, where size() - 1 would wrap around.
  for (std::size_t n = 0; n + 1 < stones.size(); ++n) {
    // One stone is enough to list the recipe, although combining takes three. With 4, 0 and 2 held
    // of three stones, only the first gives a recipe, and the last never does.
    if (stones[n].GetValue() <= 0) continue;
    recipes.push_back({.FormulaID = stones[n].ItemID,
                       .Type = static_cast<std::uint8_t>(RecipeKind::Rune),
                       .ItemID = stones[n + 1].ItemID,
                       .JieShao = stones[n + 1].ItemMiaoShu,
                       .WenDu = 1,
                       .UseItemList = {{stones[n].ItemID, kStonesPerCombining}}});
  }
  return recipes;
}

Refusal CheckRecipe(const Formula& recipe) {
  if (!MakesPiece(recipe) && !MakesItem(recipe)) return "该物品无法制作";
  if (!UserItemChange(recipe)) return "材料不足";
  // Compares the stock before the yield is added: with 4999 held, a recipe that yields 5 still
  // goes through and leaves 5004.
  if (MakesItem(recipe) && ProductStock(recipe).GetValue() >= kProductionLimit) {
    return "该物品已达到上限";
  }
  return {};
}

Refusal Make(const Formula& recipe) {
  // Time passes between the question and the answer, so the stock is checked again before anything
  // is taken.
  if (Refusal refusal = CheckRecipe(recipe)) return refusal;
  PayCosts(recipe);
  // A forge recipe matches neither branch, so a success means only that it is paid for. AskToMake
  // then opens the work top.
  if (MakesItem(recipe)) {
    ProductStock(recipe).Change(Yield(recipe));
    core::NewPoint("获得了 " + ListingOf(recipe).name, 3);
  } else if (KindOf(recipe) == RecipeKind::Tailor) {
    model::StoreLast(CraftPiece(recipe.ItemID, kFlawless, core::Game().WordLevel));
    core::NewPoint("获得了新装备【" + ListingOf(recipe).name + "】", 3);
  }
  return {};
}

}  // namespace storage
