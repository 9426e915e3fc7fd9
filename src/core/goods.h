#pragma once

// Names, pictures and prices of the things that the player counts.

#include <cstdint>
#include <span>
#include <string>

#include "core/records/items.h"

namespace core {

enum class Resource { Gold, Iron, Wood, Fame, Spirit, Aura, Crystal };
enum class ItemKind { Raw, Consumable, Rune };

/// Something countable as a screen shows it.
struct Goods {
  std::string name;
  std::string sprite;
  std::string description;
  std::int64_t held = 0;
};

Goods GoodsOf(Resource resource);
Goods GoodsOf(ItemKind kind, int id);
/// What an id in a price stands for: a raw material, or a resource when it is negative.
Goods PriceGoods(int raw_id);

using Price = std::span<const UseRawItem>;

bool CanPay(Price price, int times = 1);
/// Takes the whole price, or nothing when any of it is lacking.
bool Pay(Price price, int times = 1);
/// "金币x100　铁x5", with what is lacking in red.
std::string PriceText(Price price, int times = 1);

}  // namespace core
