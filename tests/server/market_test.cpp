/*
 * Checks the market's offers by themselves and then buying through a session without a network.
 * MarketTest is the session's line: Ask hands a request to the session as JSON, and Send keeps the
 * reply for Ask to return. Store, lobby and session share one database in a temporary folder, and
 * the lobby reads its clock from a member that tests move.
 */
#include "server/market.h"

#include <gmock/gmock.h>

#include <limits>

#include "harness/temp_dir.h"
#include "model/checks.h"
#include "server/session.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using online::ClientType;
using online::ServerType;

using OfferTest = support::LaunchTest;

TEST_F(OfferTest, HoldsTenFineCopiesThatTheGameAccepts) {
  std::vector<online::BlackShop> offers;
  for (int seed = 0; seed < 10; ++seed) offers.push_back(server::RollOffer(1, seed));
  EXPECT_NE(offers[0].EL, offers[1].EL);
  Start();
  for (const online::BlackShop& offer : offers) {
    ASSERT_EQ(offer.EL.size(), 10u);
    EXPECT_THAT(offer.ShuiJing, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Gt(0))));
    for (const core::SaveEquipment& record : offer.EL) {
      ASSERT_EQ(model::CheckPiece(record), std::nullopt);
      const model::PiecePtr piece = model::LoadPiece(record);
      EXPECT_GE(piece->PinZhi, 3);
      EXPECT_LT(piece->CopyID, 0);
      // Saving the loaded piece has to give the same record, so loading neither corrects nor loses
      // anything in it.
      EXPECT_EQ(piece->Save(), record);
    }
  }
  // Checked last, as loading the pieces above must not have set it.
  EXPECT_FALSE(core::Game().zuobi);
}

/// A player in the market, a minute before the day ends.
class MarketTest : public testing::Test, public server::Line {
 protected:
  void SetUp() override { Ask({ClientType::Login, 0, "buyer"}); }
  void Send(const online::InPut& message) override { reply_ = message; }
  void HangUp() override {}

  // Relies on the session replying before Handle returns. A request without a reply would return
  // the one before it, and of several replies the last is kept.
  online::InPut Ask(const online::OutPut& request) {
    session_.Handle(engine::ToJson(request));
    return reply_;
  }
  online::BlackShop Open() {
    return engine::FromJson<online::BlackShop>(Ask({ClientType::OpenMarket}).Content);
  }
  void Find(int crystals) {
    for (int i = 0; i < crystals; ++i) Ask({ClientType::FindCrystal, -1});
  }
  ServerType Buy(int slot) { return Ask({ClientType::Purchase, slot}).Type; }
  // Writes through a second connection to the same file. The statement has no condition because
  // the buyer is the one player in it.
  void SetCrystals(std::int64_t crystals) {
    server::Database(folder_.path() / "db").Change("UPDATE players SET crystals = ?", crystals);
  }

  // The lobby's clock reads this on each call, so adding a minute moves the server to midnight and
  // the next day.
  std::chrono::system_clock::time_point now = std::chrono::sys_days(2027y / 3 / 1) + 23h + 59min;

 private:
  harness::TempDir folder_;
  server::Store store_{folder_.path() / "db"};
  server::Lobby lobby_{store_, 0, [this] { return now; }};
  server::Session session_{lobby_, *this};
  online::InPut reply_;
};

TEST_F(MarketTest, APieceIsSoldOnceAndOnlyForItsPrice) {
  const online::BlackShop offer = Open();
  const int price = offer.ShuiJing[4];
  // One crystal short of the price. The price + 1 found below make it 2 * price, so that price is
  // left after the sale and a second sale fails for another reason than money.
  Find(price - 1);
  EXPECT_EQ(Buy(4), ServerType::Notice);
  Find(price + 1);
  // The offer has slots 0 to 9, so these are the nearest ones outside it.
  for (const int slot : {-1, 10}) EXPECT_EQ(Buy(slot), ServerType::Notice);

  const online::InPut sale = Ask({ClientType::Purchase, 4});
  ASSERT_EQ(sale.Type, ServerType::Purchased);
  // The ID of a sale is the crystals that remain: 2 * price - price.
  EXPECT_EQ(sale.ID, price);
  EXPECT_EQ(sale.TapID, "4");
  EXPECT_EQ(engine::FromJson<core::SaveEquipment>(sale.Content), offer.EL[4]);
  EXPECT_EQ(Buy(4), ServerType::Notice);
  EXPECT_EQ(Open().PlayerSJ, price);
}

TEST_F(MarketTest, TheOfferLastsADayAndNobodyBuysWhatTheyHaveNotSeen) {
  Find(40);
  const online::BlackShop first = Open();
  EXPECT_EQ(Buy(0), ServerType::Purchased);
  // A sold piece stays in the list, so the slots of the others do not shift.
  EXPECT_EQ(Open().EL, first.EL);

  now += 1min;
  // The day has changed but the player has not opened the new offer. Slot 1 would now be a piece
  // they have not seen, so the sale is refused until Open is called.
  EXPECT_EQ(Buy(1), ServerType::Notice);
  const online::BlackShop second = Open();
  EXPECT_GT(second.Number, first.Number);
  EXPECT_NE(second.EL, first.EL);
  EXPECT_EQ(Buy(0), ServerType::Purchased);
}

TEST_F(MarketTest, CrystalsStopAtTheMostThatAMessageCarries) {
  constexpr int kMost = std::numeric_limits<std::int32_t>::max();
  // One below the limit: the first find reaches it, and the second must stay there instead of
  // wrapping round to a negative number.
  SetCrystals(kMost - 1);
  for (int find = 0; find < 2; ++find) {
    EXPECT_EQ(Ask({ClientType::FindCrystal, -1}).ID, kMost);
  }
  EXPECT_EQ(Open().PlayerSJ, kMost);
}

}  // namespace
