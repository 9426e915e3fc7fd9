/*
 * Tests the market from finding crystals to owning a piece, partly against the real server and
 * partly with offers and sales handed straight to the dispatcher. With the real server, a request
 * goes out and a helper runs the game until no reply is awaited, so state is checked after the
 * answer. Made-up messages take effect without that wait. What counts is the agreement between
 * purse, stalls, the stored pieces and the number of the current offer.
 */
#include "online/market/black_market.h"

#include "core/hooks.h"
#include "core/ui/services.h"
#include "gifts_test.h"
#include "model/dust.h"
#include "model/intake.h"
#include "online/net/dispatcher.h"

namespace online::test {
namespace {

using testing::Each;
using testing::IsEmpty;

/// More than any piece costs.
constexpr int kFortune = 25;

class BlackMarketTest : public ConnectedTest {
 protected:
  // One call with -1 stands for one crystal found, so 25 calls fill the purse to 25. The wait also
  // ends when the request failed, so callers check the outcome themselves.
  void FindCrystals(int count) {
    for (int i = 0; i < count; ++i) core::GameHooks().ChangeShuiJing(-1);
    ASSERT_TRUE(RunUntil([] { return !Awaits(ClientType::FindCrystal); }));
  }

  // The wait ends on a refusal as well as on a sale; it doesn't tell which of them came.
  void Buy(int slot) {
    Tap("Equip/" + std::to_string(slot));
    Tap("OldEquipment/Buy");
    Tap("Define/Define");
    ASSERT_TRUE(RunUntil([] { return !Awaits(ClientType::Purchase); }));
  }

  static core::SaveEquipment Sword() { return model::MakePiece(kSword, 30, true, true, 0)->Save(); }

  /// Shows an offer that is not the server's.
  void Show(const BlackShop& offer) {
    core::MainStory().StageNumber = kMarketStage;
    Dispatch({.Type = ServerType::Market, .Content = engine::ToJson(offer)});
    Frames();
  }

  // A stall without a button has nothing to sell. There are ten stalls, so an offer of two pieces
  // leaves eight empty.
  int EmptyStalls() {
    return static_cast<int>(std::ranges::count_if(
        Find("BlackShop(Clone)/Equip")->Children(),
        [](const engine::Node* stall) { return !stall->Get<engine::Button>(); }));
  }
};

TEST_F(BlackMarketTest, ItNeedsTheStoryAndTheServer) {
  core::MainStory().StageNumber = kMarketStage - 1;
  Tap("BlackShop");
  EXPECT_TRUE(Sees("这里还没什么人"));
  // Gives the first notice time to go, since the same text is expected again for another reason.
  Seconds(2);
  core::MainStory().StageNumber = kMarketStage;
  DownNet();
  Tap("BlackShop");
  EXPECT_TRUE(Sees("这里还没什么人"));
  EXPECT_FALSE(core::Game().House->shown());

  core::Game().MJHave = 7;
  FindCrystals(1);
  EXPECT_TRUE(Sees("网络错误，获取失败"));
  // A find that failed must leave the counter alone; a successful one sets it to 0, as the next
  // test shows.
  EXPECT_EQ(core::Game().MJHave, 7);
}

TEST_F(BlackMarketTest, FoundCrystalsBuyAPieceThatStaysBought) {
  core::Game().MJHave = 7;
  FindCrystals(kFortune);
  EXPECT_TRUE(Sees("魔晶 +1"));
  EXPECT_EQ(core::Game().MJHave, 0);
  EnterMarket();
  EXPECT_TRUE(Sees("魔晶：25"));
  // Read before buying, because the sale empties the stall.
  const int price = std::stoi(Find("Equip/3/Price")->Get<engine::Text>()->text);
  Buy(3);
  ASSERT_EQ(StoredPieces().size(), 1u);
  EXPECT_TRUE(Sees("获得【" + StoredPieces()[0]->EquipmentName + "】"));
  EXPECT_EQ(EmptyStalls(), 1);

  Restart();
  Connect();
  EnterMarket();
  EXPECT_EQ(StoredPieces().size(), 1u);
  EXPECT_EQ(core::Game().shuijing, kFortune - price);
  EXPECT_FALSE(State().BlackShopBool[3]);
}

TEST_F(BlackMarketTest, ARefusedPurchaseEndsTheWaitAndGivesNothing) {
  EnterMarket();
  // Raises the purse in the game alone. The game therefore lets the purchase go out, and the
  // refusal has to come from the server.
  core::Game().shuijing = kFortune;
  Buy(0);
  EXPECT_FALSE(core::IsShown(*core::Game().StarP));
  EXPECT_TRUE(core::Game().DefineDialog->shown());
  EXPECT_THAT(StoredPieces(), IsEmpty());
  EXPECT_THAT(State().BlackShopBool, Each(true));
}

TEST_F(BlackMarketTest, StallsFollowTheOfferAndThePurse) {
  // A purse of 4 meets the first price exactly and falls one short of the second, so stall 0 leads
  // to the question and stall 1 to the notice.
  BlackShop offer{.Number = 5, .EL = {Sword(), Sword()}, .ShuiJing = {4, 5}, .PlayerSJ = 4};
  Show(offer);
  EXPECT_EQ(EmptyStalls(), 8);
  EXPECT_TRUE(Sees("暂无商品"));
  Tap("Equip/1");
  Tap("OldEquipment/Buy");
  EXPECT_TRUE(Sees("【魔晶】数量不足"));
  Tap("Equip/0");
  Tap("OldEquipment/Buy");
  EXPECT_TRUE(Sees("是否要花费4【魔晶】购买该物品？"));
  Tap("Define/Cancel");

  model::FindSEL(model::PartKind::Arms)
      .assign(model::kWarehouseCapacity, model::LoadPiece(Sword()));
  Dispatch({ServerType::Purchased, 0, "0", engine::ToJson(Sword())});
  EXPECT_TRUE(Sees("获得【仓库已满"));
  Show(offer);
  // The sale emptied stall 0, and the same offer number must not fill it again: 8 empty stalls
  // become 9. A new number opens it once more.
  EXPECT_EQ(EmptyStalls(), 9);
  ++offer.Number;
  Show(offer);
  EXPECT_EQ(EmptyStalls(), 8);
}

TEST_F(BlackMarketTest, ANewOfferIsNothingToLoseOnClosing) {
  core::MainStory().StageNumber = kMarketStage;
  // Saving first makes the offer the sole change that could count as unsaved.
  core::GameHooks().Save();
  Show({.Number = 5, .EL = {Sword()}, .ShuiJing = {4}, .PlayerSJ = 4});
  ASSERT_EQ(State().BlackShopNumber, 5);
  EXPECT_FALSE(HasUnsavedProgress()) << "the next opening brings the same offer again";
}

TEST_F(BlackMarketTest, UnsoundOffersAndSalesChangeNothing) {
  core::SaveEquipment unknown = Sword();
  unknown.ID = 30000;
  core::SaveEquipment tampered = Sword();
  tampered.BasePointList.at(0).PointLevel = 6;
  core::SaveEquipment above = Sword();
  above.EquipmentLevel = model::kHighestPieceLevel + 1;
  core::SaveEquipment low = Sword();
  low.PointList.at(0) = model::MakeAffix(1, model::kLowestAffixLevel - 1);
  // Enchant gear whose dust no feeding gives: more than the last feed leaves, or less than none.
  core::SaveEquipment overfed = Sword();
  overfed.ZhuBao = static_cast<std::uint8_t>(model::SocketKind::Enchant);
  overfed.SlotPointList = {model::kMostDust + 1};
  core::SaveEquipment underfed = overfed;
  underfed.SlotPointList = {-1};
  core::MainStory().StageNumber = kMarketStage;

  // The last two pairs hold a sound piece with an unusable slot: stalls run from 0 to 9, so 10 is
  // one past the end.
  for (const auto& [slot, piece] :
       {std::pair{"0", unknown}, std::pair{"0", tampered}, std::pair{"0", above},
        std::pair{"0", low}, std::pair{"0", overfed}, std::pair{"0", underfed},
        std::pair{"10", Sword()}, std::pair{"", Sword()}}) {
    EXPECT_ANY_THROW(Dispatch({ServerType::Purchased, 9, slot, engine::ToJson(piece)}));
  }
  for (const BlackShop& offer :
       {BlackShop{1, {unknown}, {}, {1}, 9}, BlackShop{1, {tampered}, {}, {1}, 9},
        BlackShop{1, {above}, {}, {1}, 9}, BlackShop{1, {low}, {}, {1}, 9},
        BlackShop{1, {overfed}, {}, {1}, 9}, BlackShop{1, {underfed}, {}, {1}, 9},
        BlackShop{1, {Sword()}, {}, {}, 9}}) {
    // An unsound offer ends the connection, so the next round needs a new one. The last offer has
    // a piece but no price for it.
    Connect();
    Show(offer);
    EXPECT_TRUE(Sees("网络连接失败"));
    EXPECT_FALSE(core::Game().serverok);
  }
  // The offers carried a purse of 9 and the number 1; neither may be taken over when the pieces
  // are refused.
  EXPECT_EQ(core::Game().shuijing, 0);
  EXPECT_EQ(State().BlackShopNumber, 0);
  EXPECT_THAT(State().BlackShopBool, Each(true));
  EXPECT_THAT(StoredPieces(), IsEmpty());
  EXPECT_FALSE(core::Game().zuobi);
}

}  // namespace
}  // namespace online::test
