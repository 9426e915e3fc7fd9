// Recipes and shops.

#include <gmock/gmock.h>

#include "core/ids.h"
#include "storage_crafting/crafting/offers.h"
#include "storage_crafting/crafting/recipes.h"
#include "storage_crafting/crafting/shop_window.h"
#include "storage_crafting/pieces.h"
#include "support/game_test.h"

namespace storage::test {
namespace {

using model::PartKind;
using testing::Each;
using testing::ElementsAre;

class CraftingTest : public support::GameTest {
 protected:
  static core::Manage& game() { return core::Game(); }

  // Replaces the text asset of that name, so call it before opening the workshop that reads it.
  void SetRecipes(const std::string& asset, std::vector<Formula> recipes) {
    machine().texts[asset] = engine::ToJson(core::FormulaJsonList{std::move(recipes)});
  }

  // Numbers the offers by position, so that row "Offer2" is offers[2]. The list is taken by value
  // and the caller's own offers keep their numbers. The result stands in for the shop of faction
  // 0.
  void OpenShop(std::vector<Shop> offers) {
    for (std::size_t i = 0; i < offers.size(); ++i) offers[i].ShopNumber = static_cast<short>(i);
    machine().texts["Plot/JunXuGuan0"] = engine::ToJson(core::ShopPlayer{0, "军需官", offers});
    OpenJunXuGuan(0);
    Frames();
  }

  /// Taps the make button, and then OK twice within one frame.
  void MakeWithDoubleTap() {
    Tap("Make");
    // The place is looked up once, before the first tap can close the dialog. No frame runs
    // between the two taps, so a purchase that isn't guarded would be paid for twice.
    const engine::Vec2 ok = Find("Define/Define")->CanvasRect().center();
    for (int i = 0; i < 2; ++i) {
      engine::Current().input().PointerDown(ok);
      engine::Current().input().PointerUp(ok);
    }
    Frames(2);
  }

  // Every offer costs 10 gold unless the test changes ShopMoney. What `values` means depends on
  // the kind: points for reputation, attributes for a follower, level and affixes for a piece.
  static Shop Offer(OfferKind kind, int id, std::vector<std::int16_t> values = {}) {
    Shop offer;
    offer.ShopType = static_cast<std::uint8_t>(kind);
    offer.ShopID = static_cast<std::uint8_t>(id);
    offer.ShopMiaoShu = "珍品";
    offer.ValueList = std::move(values);
    offer.ShopMoney = {{ids::kGold, 10}};
    return offer;
  }

  /// A sword of level 12 with base affixes at level 4 and random affix 1 at level 3.
  static Shop SwordOffer(OfferKind kind) {
    // One entry for the level and one for each base affix, all 4 at first; the front then becomes
    // 12. With two base affixes the list would end as 12, 4, 4, 1, 3.
    std::vector<std::int16_t> values(1 + game().EquipmentList[kSword].BasePoint.size(), 4);
    values.front() = 12;
    values.insert(values.end(), {1, 3});
    return Offer(kind, kSword, values);
  }
};

TEST_F(CraftingTest, TheTailorListsKnownRecipesAndSewsAFlawlessPieceOnce) {
  SetRecipes("TailorFormulas", {{0, 3, kDragonFang, "甲", 0, {}},
                                {1, 3, kDragonFang, "乙", 0, {{ids::kGold, 60}, {2, 3}}}});
  game().TailorFormulaHaveList[1] = true;
  // Enough for two pieces at 60 gold and 3 of item 2 each, with 10 gold left over.
  game().Glod = 130;
  core::RawItem(2).SetValue(6);
  model::PieceList& arms = model::FindSEL(PartKind::Arms);
  while (arms.size() < model::kWarehouseCapacity) Stored(kSword);

  Tap("TailorShop");
  EXPECT_FALSE(Find("Recipe0"));
  Tap("Recipe1");
  MakeWithDoubleTap();

  // 130 - 60: the second OK of the double tap cost nothing.
  EXPECT_EQ(game().Glod, 70);
  EXPECT_EQ(core::RawItem(2).GetValue(), 3);
  EXPECT_TRUE(Sees("持有 70"));
  // A sewn piece is stored even beyond the warehouse's capacity, unlike the bought one further
  // down, which is salvaged.
  ASSERT_EQ(arms.size(), model::kWarehouseCapacity + 1);
  const model::SoloEquipment& piece = *arms.back();
  EXPECT_EQ(piece.EquipmentLevel, game().WordLevel);
  EXPECT_THAT(AffixLevels(piece.BasePointList), Each(5));
  EXPECT_THAT(AffixLevels(piece.PointList), ElementsAre(-5, -5, -5, -5));
  EXPECT_THAT(piece.SlotPointList, ElementsAre(0, 0, 0, 0));

  // Uses up the last 3 of item 2 and another 60 gold, so the next tap on the button is refused and
  // the gold stays at 10.
  MakeWithDoubleTap();
  Tap("Make");
  EXPECT_TRUE(Sees("材料不足"));
  EXPECT_EQ(game().Glod, 10);
}

TEST_F(CraftingTest, ItemsAreMadeUpToTheProductionLimit) {
  // Yields 3 of raw item 5 for 1 wood. The second ingredient asks for an amount of 0.
  const Formula recipe{0, 1, 5, "", 3, {{ids::kWood, 1}, {2, 0}}};
  game().Wood = 5;
  // The limit is compared with the stock before making, not after: 4999 still passes and ends at
  // 5002, and only the next attempt is refused.
  core::RawItem(5).SetValue(4999);
  // Make and Buy return nothing on success and the reason as text on refusal, hence EXPECT_FALSE
  // for a success.
  EXPECT_FALSE(Make(recipe));
  EXPECT_EQ(core::RawItem(5).GetValue(), 5002);
  EXPECT_EQ(Make(recipe), "该物品已达到上限");
  // Only the first attempt took wood; a refusal costs nothing.
  EXPECT_EQ(game().Wood, 4);

  EXPECT_FALSE(Make({0, 2, 5, "", 0, {}}));
  EXPECT_EQ(core::Consumable(5).GetValue(), 1) << "a yield of 0 counts as 1";
}

TEST_F(CraftingTest, TheTowerOpensOnceRebuiltAndCombinesRunesInStock) {
  Tap("Inscription");
  EXPECT_TRUE(Sees("铭文塔已经被摧毁了"));
  EXPECT_EQ(core::Quest(4).State, core::QuestState::InProgress);
  // One stage short of the rebuilt tower, so the panel with its tabs must stay shut.
  core::Quest(4).StageNumber = 3;
  Tap("Inscription");
  EXPECT_FALSE(Sees("书籍"));

  core::Quest(4).StageNumber = 4;
  game().RuneJewelryHaveList[0] = game().RuneJewelryHaveList[1] = true;
  core::Rune(0).SetValue(2);
  core::Rune(2).SetValue(3);
  // The last rune has none after it to become, so even 9 of it add no recipe: the two that count
  // come from runes 0 and 2.
  game().RuneItemList.back().SetValue(9);
  EXPECT_EQ(RuneRecipes().size(), 2U);
  // Rune 0 has a recipe because some are in stock, but 2 are too few to combine.
  EXPECT_EQ(Make(RuneRecipes().front()), "材料不足");

  Tap("Inscription");
  TapText("符文");
  Tap("Recipe2");
  MakeWithDoubleTap();
  // Three of rune 2 went into one of rune 3, once despite the double tap.
  EXPECT_EQ(core::Rune(2).GetValue(), 0);
  EXPECT_EQ(core::Rune(3).GetValue(), 1);
}

TEST_F(CraftingTest, BoughtReputationOpensTheOffersThatNeedIt) {
  Shop scroll = Offer(OfferKind::Consumable, ids::kReturnScroll);
  // The scroll needs a standing of at least rank 1, and is listed before that but can't be bought.
  scroll.ShopNeed = 1;
  scroll.ShopMoney = {{ids::kFame, 7}};
  game().Glod = 30;
  game().MingWang = 20;
  OpenShop({Offer(OfferKind::Reputation, 0, {3100}), scroll});
  Tap("Offer1");
  EXPECT_TRUE(Sees("当前声望不足"));

  Tap("Offer0");
  MakeWithDoubleTap();
  // Of the 3100 points bought, 3000 went into reaching this rank and 100 count towards the next.
  EXPECT_TRUE(Sees("100/6000 友善"));
  EXPECT_EQ(game().Glod, 20);

  Tap("Offer1");
  MakeWithDoubleTap();
  EXPECT_EQ(game().MingWang, 13);
  EXPECT_EQ(core::Consumable(ids::kReturnScroll).GetValue(), 1);
}

TEST_F(CraftingTest, TheShopShowsWhatThePlayerHoldsOfTheCurrenciesItAsksFor) {
  constexpr int kMaterial = 3;
  Shop scroll = Offer(OfferKind::Consumable, ids::kReturnScroll);
  // Asked for in the order material, fame, gold, yet shown as gold, fame, material; gold appears
  // once although both offers ask for it.
  scroll.ShopMoney = {{kMaterial, 1}, {ids::kFame, 7}, {ids::kGold, 10}};
  game().Glod = 12345;
  game().MingWang = 20;
  core::RawItem(kMaterial).Change(2);
  OpenShop({Offer(OfferKind::Raw, kMaterial), scroll});
  const auto holdings = [this] {
    std::vector<std::string> texts;
    const engine::Node& line = *Find("ShopBack/Holdings");
    for (const engine::Node* entry : line.Children()) {
      // The label is a text node itself, while a currency entry keeps its number in a child named
      // "Count".
      const auto* text = entry->Get<engine::Text>();
      texts.push_back(text ? text->text : entry->At<engine::Text>("Count").text);
    }
    return texts;
  };
  EXPECT_THAT(holdings(), ElementsAre("持有", "12K", "20", "2"));

  Tap("Offer1");
  MakeWithDoubleTap();
  EXPECT_THAT(holdings(), ElementsAre("持有", "12K", "13", "1"));

  // The line sits between the standing and the list, its entries side by side.
  const engine::Node& line = *Find("ShopBack/Holdings");
  EXPECT_FALSE(line.CanvasRect().Overlaps(Find("ShopBack/Plate")->CanvasRect()));
  EXPECT_FALSE(
      line.CanvasRect().Overlaps(Find("ShopBack/HouseTransForm/FormulaList")->CanvasRect()));
  for (int i = 1; i < line.ChildCount(); ++i) {
    EXPECT_LT(line.Child(i - 1).CanvasRect().right(), line.Child(i).CanvasRect().left());
  }
}

TEST_F(CraftingTest, TheFieldWaitsUntilTheShopIsLeft) {
  int events = 0;
  game().Glod = 10;
  game().field = true;
  // Two events are queued so that the end of the test can tell one being run from the whole queue
  // being run.
  game().FieldEventList.assign(2, [&events] { ++events; });
  OpenShop({Offer(OfferKind::Raw, 3)});
  Tap("Offer0");
  Tap("Make");
  // Cancelling must neither spend the 10 gold nor keep the button from working again.
  Tap("Define/Cancel");
  Tap("Make");
  Tap("Define/Define");
  EXPECT_EQ(core::RawItem(3).GetValue(), 1);
  EXPECT_EQ(events, 0);
  Tap("ShopBack/Out");
  // Leaving the shop starts only the first event; the second stays queued.
  EXPECT_EQ(events, 1);
}

TEST_F(CraftingTest, WhatCanBeHadOnceIsSoldOnceAndThenNotListed) {
  const std::vector<Shop> offers = {
      Offer(OfferKind::ForgeBlueprint, 1), Offer(OfferKind::TailorBlueprint, 2),
      Offer(OfferKind::Follower, 30, {28, 44, 32, 42, 36, 2}), SwordOffer(OfferKind::UniquePiece),
      SwordOffer(OfferKind::NamedPiece)};
  EXPECT_EQ(Buy(offers[0]), "通货不足");
  game().Glod = 100;
  // Stops before the fifth offer, which is never bought and so must still be listed at the end.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Buy(offers[i]));
  EXPECT_TRUE(game().FormulaHaveList[1] && game().TailorFormulaHaveList[2]);

  const model::RolePtr hired = model::State().SoloRoleList.at(0);
  EXPECT_EQ(hired->RoleName, "珍品");
  // Growth is given in tenths: the second value, 44, becomes 4.4. The last value is the
  // profession.
  EXPECT_FLOAT_EQ(hired->IntGrowUp, 4.4f);
  EXPECT_EQ(hired->Professionid, 2);

  const model::PiecePtr sword = model::FindSEL(PartKind::Arms).at(0);
  EXPECT_EQ(sword->EquipmentLevel, 12);
  EXPECT_THAT(AffixLevels(sword->BasePointList), Each(4));
  // The offer names one random affix; the three other places hold -1 for none.
  EXPECT_THAT(AffixIds(sword->PointList), ElementsAre(1, -1, -1, -1));
  // Moves the sword from the warehouse to the follower, so the refusal below has to find a unique
  // piece that is worn, not just one in storage.
  model::Unstore(*sword);
  hired->Worn(model::Slot::Arms) = sword;

  EXPECT_EQ(Buy(offers[0]), "你已经拥有该图纸了");
  EXPECT_EQ(Buy(offers[2]), "该追随者不可重复获得");
  EXPECT_EQ(Buy(offers[3]), "该物品不可重复获得");
  // Four purchases at 10 gold each; the three refusals were free.
  EXPECT_EQ(game().Glod, 60);
  OpenShop(offers);
  for (const char* row : {"Offer0", "Offer1", "Offer2", "Offer3"}) EXPECT_FALSE(Find(row)) << row;
  // Rows keep the number of their offer, so the remaining one is still "Offer4" and doesn't move
  // up to "Offer0".
  EXPECT_EQ(Find("Offer4")->At<engine::Text>("Name").text, "珍品");
}

TEST_F(CraftingTest, APieceThatAFullWarehouseSalvagesIsNotReportedAsGained) {
  while (model::FindSEL(PartKind::Arms).size() < model::kWarehouseCapacity) Stored(kSword);
  game().Glod = 10;
  // The purchase itself succeeds; what changes is the message the player sees, which appears in
  // the frames that follow.
  EXPECT_FALSE(Buy(SwordOffer(OfferKind::Piece)));
  Frames();
  EXPECT_TRUE(Sees("仓库已满"));
  EXPECT_FALSE(Sees("获得了"));
}

TEST_F(CraftingTest, EveryOfferOfEveryQuartermasterCanBeLookedAtAndBought) {
  for (core::Item& item : game().RawItemList) item.SetValue(10'000);
  game().Glod = game().Iron = game().Wood = game().MingWang = 5'000'000;
  for (core::Prestige& faction : game().PrestigeList) {
    // The highest standing opens the offers that need reputation, as the large stocks above cover
    // their prices.
    faction.Value = core::Prestige::kMaxValue;
    OpenJunXuGuan(faction.PrestigeID);
    for (const Shop& offer : LoadShop(faction.PrestigeID).JunXuGuanShopList) {
      const std::string row = "Offer" + std::to_string(offer.ShopNumber);
      // A long list may have the row out of view, where a tap would not reach it.
      ScrollTo(row);
      Tap(row);
      Tap("Make");
      Tap("Define/Define");
      // The details close when the purchase goes through. ASSERT ends the test at the first offer
      // that fails, as a panel left open would spoil the taps after it.
      ASSERT_FALSE(Find("FormulaDetailsBack")) << faction.Name << " " << row;
    }
    Tap("ShopBack/Out");
  }
  EXPECT_FALSE(game().zuobi) << "bought goods looked like tampering";
}

}  // namespace
}  // namespace storage::test
