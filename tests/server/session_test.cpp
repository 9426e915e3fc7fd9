#include "server/session.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "harness/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using online::ClientType;
using online::ServerType;
using testing::ElementsAre;

/// Games served in this process. One that leaves is seen to have gone only once the server holds
/// the database's write lock, as when it hung up while the server waited for another writer.
class HangUpTest : public testing::Test, public server::Line {
 protected:
  void SetUp() override { other_writer_.Script("PRAGMA busy_timeout = 0"); }
  void Send(const online::InPut& message) override { sent_.push_back(message); }
  void HangUp() override {}
  bool StillThere() override {
    if (!leaving_) return true;
    try {
      const server::Transaction unlocked(other_writer_);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  /// What the game is sent in answer, when it stays or `leaves`.
  std::vector<online::InPut> Ask(server::Session& session, const online::OutPut& request,
                                 bool leaves = false) {
    leaving_ = leaves;
    sent_.clear();
    session.Handle(engine::ToJson(request));
    leaving_ = false;
    return std::exchange(sent_, {});
  }
  std::vector<ServerType> LogIn(const std::string& account, bool leaves = false) {
    server::Session session(lobby_, *this);
    std::vector<ServerType> types;
    for (const online::InPut& message : Ask(session, {ClientType::Login, 0, account}, leaves)) {
      types.push_back(message.Type);
    }
    return types;
  }

  harness::TempDir folder_;
  server::Store store_{folder_.path() / "db"};
  server::Lobby lobby_{store_, 0, [] { return std::chrono::sys_days(2027y / 3 / 1) + 12h; }};

 private:
  server::Database other_writer_{folder_.path() / "db"};
  std::vector<online::InPut> sent_;
  bool leaving_ = false;
};

// What refuses is the look once the change holds the lock: a look before it finds the game still
// there.
TEST_F(HangUpTest, AGameThatLeftWhileTheServerWaitedForTheDatabaseIsNeitherSoldNorGivenAnything) {
  server::Session buyer(lobby_, *this);
  const int player = Ask(buyer, {ClientType::Login, 0, "buyer"}).at(0).ID;
  const int price = lobby_.TodaysOffer().ShuiJing[3];
  for (int i = 0; i < price; ++i) Ask(buyer, {ClientType::FindCrystal, -1});
  store_.PostMail(player, {.Name = "甲"});
  Ask(buyer, {ClientType::OpenMarket});
  Ask(buyer, {ClientType::ListMail, -1});

  EXPECT_THAT(Ask(buyer, {ClientType::Purchase, 3}, true), testing::IsEmpty());
  EXPECT_EQ(store_.Crystals(player), price);
  EXPECT_THAT(Ask(buyer, {ClientType::ClaimMail, 0}, true), testing::IsEmpty());
  EXPECT_THAT(store_.ListMail(player), testing::SizeIs(1));

  // Nor is the notice of a login that left used up: it waits for the next one.
  LogIn("away");
  store_.PostNotice("今晚维护");
  EXPECT_THAT(LogIn("away", true), ElementsAre(ServerType::LoggedIn));
  EXPECT_THAT(LogIn("away"), ElementsAre(ServerType::LoggedIn, ServerType::Notice));
  EXPECT_THAT(LogIn("away"), ElementsAre(ServerType::LoggedIn));

  // A game that stays gets them all.
  EXPECT_EQ(Ask(buyer, {ClientType::Purchase, 3}).at(0).Type, ServerType::Purchased);
  EXPECT_EQ(store_.Crystals(player), 0);
  EXPECT_EQ(Ask(buyer, {ClientType::ClaimMail, 0}).at(0).Type, ServerType::MailDeleted);
  EXPECT_THAT(store_.ListMail(player), testing::IsEmpty());
}

}  // namespace
