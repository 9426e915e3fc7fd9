#pragma once

// What the player collects: items, reputation, achievements; and what recipes and shops offer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace core {

/// A counted item: a raw material, a consumable, a rune stone or a boss item.
class Item {
 public:
  static constexpr int kMaxCount = 500'000;

  std::int16_t ItemID = 0;
  std::string ItemName;
  std::string ItemMiaoShu;  ///< Description.
  JSON_FIELDS(ItemID, ItemName, ItemMiaoShu)

  int GetValue() const { return count_; }
  void SetValue(int count) { count_ = count; }
  /// Gains or spends. Returns false, and changes nothing, when there are too few.
  bool Change(int delta);

 private:
  int count_ = 0;
};

struct ItemJsonList {
  std::vector<Item> allItems;
  JSON_FIELDS(allItems)
};

/// The player's reputation with one faction.
struct Prestige {
  std::int16_t PrestigeID = 0;
  std::string Name;
  std::string MiaoShu;  ///< Description.
  std::uint16_t Value = 0;
  JSON_FIELDS(PrestigeID, Name, MiaoShu, Value)

  static constexpr int kMaxValue = 45'000;
  void ChangeValue(int amount);
  /// The standing, from 0 (中立) to 4 (崇拜).
  int GetNeed() const;
  /// The standing with the progress inside it: "120/6000 友善".
  std::string GetLevel() const;
};

struct PrestigeJsonList {
  std::vector<Prestige> allPrestiges;
  JSON_FIELDS(allPrestiges)
};

/// An achievement.
struct Collection {
  std::int16_t CollectionID = 0;
  std::string Name;
  std::string MiaoShu;  ///< Description.
  std::uint8_t Im = 0;  ///< Picture; 0: that of `CollectionID`.
  bool Have = false;
  std::int16_t Year = 0;  ///< When it was obtained; 0: not known.
  std::uint8_t Moon = 0;  ///< The month, from 0.
  std::uint8_t Day = 0;
  std::uint8_t Type = 0;  ///< Its group in the atlas, and the kind of its condition.
  std::uint8_t Class = 0;
  std::int16_t TargetID = 0;  ///< The enemy team to beat; 0: any.
  std::uint8_t Value = 0;
  JSON_FIELDS(CollectionID, Name, MiaoShu, Im, Have, Year, Moon, Day, Type, Class, TargetID, Value)

  /// Grants it, dated today if it has no date yet. A cheater gets nothing.
  void SetHave();
};

struct CollectionJsonList {
  std::vector<Collection> allCollections;
  JSON_FIELDS(allCollections)
};

/// One entry of a price.
struct UseRawItem {
  std::int16_t RawID = 0;  ///< A raw material, or -1 gold, -2 iron, -3 wood, -4 fame.
  std::int16_t Value = 0;
  JSON_FIELDS(RawID, Value)
};

using ShopUse = UseRawItem;

/// A recipe.
struct Formula {
  std::int16_t FormulaID = 0;
  std::uint8_t Type = 0;
  std::int16_t ItemID = 0;  ///< The product.
  std::string JieShao;      ///< Introduction.
  std::int16_t WenDu = 0;   ///< The forge temperature to aim for.
  std::vector<UseRawItem> UseItemList;
  JSON_FIELDS(FormulaID, Type, ItemID, JieShao, WenDu, UseItemList)
};

struct FormulaJsonList {
  std::vector<Formula> allFormulas;
  JSON_FIELDS(allFormulas)
};

/// One offer of a quartermaster.
struct Shop {
  std::int16_t ShopNumber = 0;
  std::uint8_t ShopType = 0;
  std::uint8_t ShopID = 0;
  std::uint8_t ShopNeed = 0;  ///< The standing needed.
  std::string ShopMiaoShu;    ///< Description.
  std::vector<std::int16_t> ValueList;
  std::vector<ShopUse> ShopMoney;
  JSON_FIELDS(ShopNumber, ShopType, ShopID, ShopNeed, ShopMiaoShu, ValueList, ShopMoney)
};

/// A quartermaster (JunXuGuan) and his offers.
struct ShopPlayer {
  std::int16_t JunXuGuanId = 0;
  std::string JunXuGuanName;
  std::vector<Shop> JunXuGuanShopList;
  JSON_FIELDS(JunXuGuanId, JunXuGuanName, JunXuGuanShopList)
};

}  // namespace core
