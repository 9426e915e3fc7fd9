#include "server/session.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "harness/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using online::ClientType;
using online::ServerType;
using testing::ElementsAre;

/// A game served in this process. One that leaves is seen to have gone only once the server holds
/// the database's write lock, as when it hung up while the server waited for another writer.
class Game : public server::Line {
 public:
  explicit Game(const std::filesystem::path& database) : other_writer_(database) {
    other_writer_.Script("PRAGMA busy_timeout = 0");
  }

  void Send(const online::InPut& message) override { sent_.push_back(message); }
  void HangUp() override {}
  bool StillThere() override {
    if (!leaving) return true;
    try {
      const server::Transaction unlocked(other_writer_);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  /// What it has been sent since the last call.
  std::vector<online::InPut> Take() { return std::exchange(sent_, {}); }
  /// The texts of the notices among them.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> texts;
    for (const online::InPut& message : Take()) {
      if (message.Type == ServerType::Notice) texts.push_back(message.Content);
    }
    return texts;
  }

  bool leaving = false;

 private:
  server::Database other_writer_;
  std::vector<online::InPut> sent_;
};

class HangUpTest : public testing::Test {
 protected:
  /// What the game is sent in answer, when it stays or `leaves`.
  static std::vector<online::InPut> Ask(Game& game, server::Session& session,
                                        const online::OutPut& request, bool leaves = false) {
    game.Take();
    game.leaving = leaves;
    session.Handle(engine::ToJson(request));
    game.leaving = false;
    return game.Take();
  }
  std::vector<online::InPut> Ask(server::Session& session, const online::OutPut& request,
                                 bool leaves = false) {
    return Ask(game_, session, request, leaves);
  }
  std::vector<ServerType> LogIn(const std::string& account, bool leaves = false) {
    server::Session session(lobby_, game_);
    std::vector<ServerType> types;
    for (const online::InPut& message : Ask(session, {ClientType::Login, 0, account}, leaves)) {
      types.push_back(message.Type);
    }
    return types;
  }
  /// What the game is sent by the timer's round, when it stays or `leaves`.
  std::vector<online::InPut> DeliverNotices(Game& game, bool leaves) {
    game.Take();
    game.leaving = leaves;
    lobby_.DeliverNotices();
    game.leaving = false;
    return game.Take();
  }
  /// A notice kept for the account reaches its next login, and only that one.
  void ExpectTheNextLoginOnlyToGetANotice(const std::string& account) {
    EXPECT_THAT(LogIn(account), ElementsAre(ServerType::LoggedIn, ServerType::Notice));
    EXPECT_THAT(LogIn(account), ElementsAre(ServerType::LoggedIn));
  }

  harness::TempDir folder_;
  server::Store store_{folder_.path() / "db"};
  server::Lobby lobby_{store_, 0, [] { return std::chrono::sys_days(2027y / 3 / 1) + 12h; }};
  Game game_{folder_.path() / "db"};
};

// What refuses is the look once the change holds the lock: a look before it finds the game still
// there.
TEST_F(HangUpTest, AGameThatLeftWhileTheServerWaitedForTheDatabaseIsNeitherSoldNorGivenAnything) {
  server::Session buyer(lobby_, game_);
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
  ExpectTheNextLoginOnlyToGetANotice("away");

  // A game that stays gets them all.
  EXPECT_EQ(Ask(buyer, {ClientType::Purchase, 3}).at(0).Type, ServerType::Purchased);
  EXPECT_EQ(store_.Crystals(player), 0);
  EXPECT_EQ(Ask(buyer, {ClientType::ClaimMail, 0}).at(0).Type, ServerType::MailDeleted);
  EXPECT_THAT(store_.ListMail(player), testing::IsEmpty());
}

// A game that leaves is still present until its hang-up is read, which may come after the timer's
// round; the round looks for it once it may write too.
TEST_F(HangUpTest, AConnectedGameThatLeftWhileTheTimerWaitedForTheDatabaseKeepsItsNotice) {
  server::Session connected(lobby_, game_);
  Ask(connected, {ClientType::Login, 0, "away"});
  store_.PostNotice("今晚维护");
  EXPECT_THAT(DeliverNotices(game_, true), testing::IsEmpty());

  connected.Leave();
  ExpectTheNextLoginOnlyToGetANotice("away");
}

TEST_F(HangUpTest, ALoginThatLeftIsGivenNothingByTheTimerEither) {
  Game first(folder_.path() / "db");
  server::Session playing(lobby_, first);
  Ask(first, playing, {ClientType::Login, 0, "twin"});
  store_.PostNotice("今晚维护");
  // A second login of the account forces the first out, and leaves while the server waits.
  server::Session second(lobby_, game_);
  EXPECT_EQ(Ask(second, {ClientType::Login, 0, "twin"}, true).at(0).Type, ServerType::LoggedIn);
  EXPECT_EQ(first.Take().at(0).Type, ServerType::ForcedLogout);
  EXPECT_THAT(DeliverNotices(game_, true), testing::IsEmpty());
  EXPECT_THAT(first.Take(), testing::IsEmpty());

  second.Leave();
  ExpectTheNextLoginOnlyToGetANotice("twin");
}

TEST_F(HangUpTest, OneGameLeavingDuringTheTimersRoundTakesNothingFromTheOthers) {
  Game staying(folder_.path() / "db");
  server::Session stays(lobby_, staying), leaves(lobby_, game_);
  Ask(staying, stays, {ClientType::Login, 0, "stays"});
  Ask(leaves, {ClientType::Login, 0, "leaves"});
  store_.PostNotice("今晚维护");
  store_.PostNotice("明早补偿");
  EXPECT_THAT(DeliverNotices(game_, true), testing::IsEmpty());
  EXPECT_THAT(staying.TakeNotices(), ElementsAre("今晚维护\n\n明早补偿"));

  stays.Leave();
  leaves.Leave();
  EXPECT_THAT(LogIn("stays"), ElementsAre(ServerType::LoggedIn));
  ExpectTheNextLoginOnlyToGetANotice("leaves");
}

}  // namespace
