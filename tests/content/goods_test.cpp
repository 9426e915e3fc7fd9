// Recipes and quartermasters' shops.

#include <algorithm>

#include "content/content_test.h"
#include "core/ids.h"
#include "engine/resources.h"
#include "model/solo_equipment.h"
#include "storage_crafting/workshop/sockets.h"

namespace {

// What ShopID and ValueList mean depends on an offer's ShopType. ExpectGoods makes that choice and
// hands pieces and followers to helpers of their own, while ExpectPrice serves recipes and offers
// alike.
class GoodsContent : public ContentTest {
 protected:
  // A price needs at least one entry, and each entry an amount above zero. A RawID from 0 up is a
  // row of RawItemList; a negative one skips the look-up and is only held to be no lower than
  // ids::kFame.
  static void ExpectPrice(const char* field, const std::vector<core::UseRawItem>& price) {
    EXPECT_FALSE(price.empty()) << field << " is empty";
    for (const core::UseRawItem& entry : price) {
      if (entry.RawID >= 0) ExpectRow(field, entry.RawID, game().RawItemList);
      EXPECT_GE(entry.RawID, ids::kFame) << field;
      EXPECT_GT(entry.Value, 0) << field;
    }
  }

  /// A crafted piece is legendary and names the affix of each of its four enchant slots.
  void ExpectPieceRecipes(const char* file, const std::vector<core::Formula>& recipes, int type,
                          const std::vector<bool>& flags) {
    // Each recipe needs a flag at its own position, and spare flags are allowed: with 50 flags, 50
    // recipes pass and 51 fail.
    EXPECT_LE(recipes.size(), flags.size()) << file;
    ForEachRow(file, recipes, &core::Formula::FormulaID, [&](const core::Formula& recipe) {
      EXPECT_EQ(recipe.Type, type) << "Type";
      ExpectPrice("UseItemList", recipe.UseItemList);
      // An ItemID without a row makes at() throw, which also fails the test, so no separate row
      // check comes first.
      const core::Equipment& product = game().EquipmentList.at(recipe.ItemID);
      ExpectOwnName("ItemID", product.EquipmentName);
      EXPECT_EQ(product.Legend, 2) << "ItemID";
      EXPECT_EQ(product.PointIdList.size(), 4u) << "ItemID";
    });
  }

  /// `ValueList` is the level, one level per base affix, then up to four pairs of affix and level.
  static void ExpectPieceOffer(const core::Shop& offer) {
    // With two base affixes this is 3: values[0] is the piece's level, values[1] and values[2] are
    // base levels, and the pairs start at values[3]. All four pairs then make 11 values.
    const std::size_t first_pair = 1 + game().EquipmentList.at(offer.ShopID).BasePoint.size();
    const auto& values = offer.ValueList;
    // Has to come before the subtraction below, which is unsigned and would wrap round to a huge
    // number for a short list. It also guarantees that values[0] exists.
    ASSERT_GE(values.size(), first_pair) << "ValueList";
    ASSERT_EQ((values.size() - first_pair) % 2, 0u) << "ValueList";
    EXPECT_LE(values.size(), first_pair + 8) << "ValueList";
    EXPECT_LE(values[0], model::kHighestPieceLevel) << "ValueList: this level counts as cheating";
    for (std::size_t i = 1; i < values.size(); ++i) {
      // An even distance from first_pair marks an affix id. With first_pair at 3 those are
      // positions 3, 5, 7 and 9; the positions between them and those before 3 hold levels.
      if (i >= first_pair && (i - first_pair) % 2 == 0) {
        ExpectRow("ValueList", values[i], game().AffixList);
      } else {
        EXPECT_LE(values[i], 5) << "ValueList: this affix level counts as cheating";
      }
    }
  }

  /// `ValueList` is five growth rates in tenths, then the profession.
  static void ExpectFollowerOffer(const core::Shop& offer) {
    ExpectRow("ShopID", offer.ShopID, game().RoleList);
    EXPECT_NE(offer.ShopMiaoShu, "") << "ShopMiaoShu";
    // Stops a short list here, since positions 0 to 5 are read without a check below.
    ASSERT_EQ(offer.ValueList.size(), 6u) << "ValueList";
    for (int i = 0; i < 5; ++i) {
      // The rates are in tenths, so 52 allows a growth of up to 5.2.
      EXPECT_LE(offer.ValueList[i], 52) << "ValueList: this growth rate counts as cheating";
    }
    ExpectRow("ValueList", offer.ValueList[5], game().ProfessionList);
  }

  static void ExpectGoods(const core::Shop& offer) {
    // Types 3 and 9 both sell recipes but index different lists, forge and tailor, so swapping
    // them can point at a wrong recipe that still exists. A type without a case, such as 4, fails.
    switch (offer.ShopType) {
      case 0:
      case 5:
      case 7:
        return ExpectPieceOffer(offer);
      case 1:
        return ExpectRow("ShopID", offer.ShopID, game().RawItemList);
      case 2:
        return ExpectRow("ShopID", offer.ShopID, game().ExpendItemList);
      case 3:
        return ExpectRow("ShopID", offer.ShopID, core::FormulaJsonLoad());
      case 6:
        EXPECT_EQ(offer.ValueList.size(), 1u) << "ValueList";
        return ExpectRow("ShopID", offer.ShopID, game().PrestigeList);
      case 8:
        return ExpectFollowerOffer(offer);
      case 9:
        return ExpectRow("ShopID", offer.ShopID, core::TailorFormulaJsonLoad());
      default:
        ADD_FAILURE() << "ShopType";
    }
  }

  // The faction's id is part of the file name: faction 2 has Plot/JunXuGuan2.
  static std::string ShopFile(int faction) { return fmt::format("Plot/JunXuGuan{}", faction); }

  static core::ShopPlayer LoadShop(int faction) {
    return engine::LoadRecord<core::ShopPlayer>(ShopFile(faction));
  }
};

TEST_F(GoodsContent, ForgeAndTailorRecipesMakePiecesThatCanBeEnchanted) {
  ExpectPieceRecipes("Formulas", core::FormulaJsonLoad(), 0, game().FormulaHaveList);
  ExpectPieceRecipes("TailorFormulas", core::TailorFormulaJsonLoad(), 3,
                     game().TailorFormulaHaveList);
}

TEST_F(GoodsContent, EveryFactionSellsRealGoodsAtRealPrices) {
  for (const core::Prestige& faction : game().PrestigeList) {
    const std::string file = ShopFile(faction.PrestigeID);
    const core::ShopPlayer shop = LoadShop(faction.PrestigeID);
    // Catches a shop file that was copied for another faction and kept its old id.
    EXPECT_EQ(shop.JunXuGuanId, faction.PrestigeID) << file;
    ForEachRow(file.c_str(), shop.JunXuGuanShopList, &core::Shop::ShopNumber,
               [](const core::Shop& offer) {
                 EXPECT_LE(offer.ShopNeed, 4) << "ShopNeed";
                 ExpectPrice("ShopMoney", offer.ShopMoney);
                 ExpectGoods(offer);
               });
  }
}

TEST_F(GoodsContent, EveryAdvanceHasABookThatIsCopiedOrSold) {
  // Filled from two sources, the inscription recipes and then the shops. Both give rows of
  // ExpendItemList, so one set can hold them; the professions are compared only after both loops.
  std::set<int> books;
  ForEachRow("Inscriptions", core::InscriptionJsonLoad(), &core::Formula::FormulaID,
             [&](const core::Formula& recipe) {
               ExpectRow("ItemID", recipe.ItemID, game().ExpendItemList);
               ExpectPrice("UseItemList", recipe.UseItemList);
               books.insert(recipe.ItemID);
             });
  for (const core::Prestige& faction : game().PrestigeList) {
    for (const core::Shop& offer : LoadShop(faction.PrestigeID).JunXuGuanShopList) {
      // Only for this type is ShopID a consumable; ids of other types would be rows of other
      // tables and could pass for books by chance.
      if (offer.ShopType == 2) books.insert(offer.ShopID);
    }
  }
  for (const core::Profession& profession : game().ProfessionList) {
    for (const int next : profession.Next) {
      // The book belongs to the profession advanced to, not the one left. A profession that no
      // Next list names is therefore not asked for one.
      EXPECT_TRUE(books.contains(game().ProfessionList.at(next).NextItem))
          << "Professions.json, row " << next << ", NextItem";
    }
  }
}

TEST_F(GoodsContent, EveryRuneWordCanBeSpelledOnAnOrdinaryPiece) {
  ForEachRow("Echos", game().EchoList, &core::Echo::EchoID, [](const core::Echo& word) {
    // Takes the first template with Legend 0 that the word suits; one is enough.
    const auto row = std::ranges::find_if(game().EquipmentList, [&](const core::Equipment& e) {
      return e.Legend == 0 && storage::WordSuits(word, e);
    });
    // Guards the dereference of row below when no template suits the word.
    ASSERT_TRUE(row != game().EquipmentList.end()) << "Part";
    const model::PiecePtr piece = model::MakePiece(row->EquipmentId, 1, false, true, 0);
    for (const int rune : word.RuneList) {
      // GetID is given the piece as well as the rune, so the affix is looked up for this kind of
      // piece and has to be a real row.
      ExpectRow("RuneList", storage::GetID(rune, *piece), game().AffixList);
    }
  });
}

}  // namespace
