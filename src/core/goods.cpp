/*
 * Brings resources and item rows into one displayable form, then checks, takes and prints prices
 * through it. A price entry's id picks the path: four negative ids reach the game's own counters,
 * and other ids reach a raw material's row. Payment tests the whole price before it changes a
 * counter, so a refused price costs nothing.
 */
#include "core/goods.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/ids.h"
#include "core/manage.h"
#include "core/ui/theme.h"
#include "engine/rich_text.h"

namespace core {
namespace {

Goods Describe(const Item& item, std::string_view folder, int id) {
  return {item.ItemName, fmt::format("{}/{}", folder, id), item.ItemMiaoShu, item.GetValue()};
}

/// All that a price asks of one thing, which it may name more than once.
std::int64_t Total(Price price, int raw_id, int times) {
  // Two entries of 100 and 50 for one id, bought 2 times, come to 300. The sum and the product are
  // kept in 64 bits.
  std::int64_t total = 0;
  for (const UseRawItem& entry : price) {
    if (entry.RawID == raw_id) total += entry.Value;
  }
  return total * times;
}

bool Lacks(Price price, int raw_id, int times) {
  return PriceGoods(raw_id).held < Total(price, raw_id, times);
}

// Takes a positive cost and negates it. The Change functions for gold, iron and wood have no floor
// at zero, so CanPay must have passed first.
void Spend(int raw_id, int amount) {
  switch (raw_id) {
    case ids::kGold:
      return Game().ChangeGlod(-amount);
    case ids::kIron:
      return Game().ChangeIron(-amount);
    case ids::kWood:
      return Game().ChangeWood(-amount);
    case ids::kFame:
      return Game().ChangeMingWang(-amount);
    default:
      RawItem(raw_id).Change(-amount);
  }
}

}  // namespace

Goods GoodsOf(Resource resource) {
  const Manage& game = Game();
  switch (resource) {
    case Resource::Gold:
      return {"金币", "Resource/Gold", "招募、休息和打造都离不开它。", game.Glod};
    case Resource::Iron:
      return {"铁", "Resource/Iron", "锻造的基础材料，可在野外采集或由分解装备获得。", game.Iron};
    case Resource::Wood:
      return {"木材", "Resource/Wood", "制作的基础材料，可在野外采集或由分解装备获得。", game.Wood};
    case Resource::Fame:
      return {"名望", "Resource/Fame", "庄园在这片大陆上的名声。", game.MingWang};
    case Resource::Spirit:
      return {"灵力", "Resource/Spirit", "用来提升追随者的等级。", game.Exp};
    case Resource::Aura:
      return {"异界气息", "Resource/Aura", "从异界带回的力量。", game.YiJieQiXi};
    case Resource::Crystal:
      return {"魔晶", fmt::format("RawImage/{}", ids::kCrystalPicture), "黑市里通用的货币。",
              game.shuijing};
  }
  throw std::out_of_range("no such resource");
}

Goods GoodsOf(ItemKind kind, int id) {
  switch (kind) {
    case ItemKind::Raw:
      return Describe(RawItem(id), "RawImage", id);
    case ItemKind::Consumable:
      return Describe(Consumable(id), "ExpendImage", id);
    case ItemKind::Rune:
      return Describe(Rune(id), "RuneImage", id);
  }
  throw std::out_of_range("no such kind of item");
}

// Must map the same ids as Spend, or the amount checked and the amount taken would belong to
// different things.
Goods PriceGoods(int raw_id) {
  switch (raw_id) {
    case ids::kGold:
      return GoodsOf(Resource::Gold);
    case ids::kIron:
      return GoodsOf(Resource::Iron);
    case ids::kWood:
      return GoodsOf(Resource::Wood);
    case ids::kFame:
      return GoodsOf(Resource::Fame);
    default:
      return GoodsOf(ItemKind::Raw, raw_id);
  }
}

bool CanPay(Price price, int times) {
  // An empty price lacks nothing and so can be paid.
  return std::ranges::none_of(
      price, [&](const UseRawItem& entry) { return Lacks(price, entry.RawID, times); });
}

bool Pay(Price price, int times) {
  if (!CanPay(price, times)) return false;
  for (const UseRawItem& entry : price) Spend(entry.RawID, entry.Value * times);
  return true;
}

std::string PriceText(Price price, int times) {
  std::string text;
  for (const UseRawItem& entry : price) {
    const std::string part =
        fmt::format("{}x{}", PriceGoods(entry.RawID).name, entry.Value * times);
    if (!text.empty()) text += "　";
    // Each entry shows its own amount, but its colour follows the combined total: holding 120
    // against entries of 100 and 50 turns both red.
    text += Lacks(price, entry.RawID, times) ? engine::Colored(part, ui::kBad) : part;
  }
  return text;
}

}  // namespace core
