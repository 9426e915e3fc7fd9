// The server's program, spoken to over loopback.

#include <gmock/gmock.h>

#include <system_error>
#include <thread>

#include "app/embedded_server.h"
#include "harness/peer.h"
#include "harness/server.h"
#include "platform/curl_http.h"
#include "server/database.h"
#include "server/mail.h"

namespace {

using harness::Peer;
using online::ClientType;
using online::CloudCode;
using online::ServerType;
using testing::ElementsAre;

// Gives each test a server of its own, which Peers talk to as games would. The static helpers wrap
// exchanges that take more than one message or need unpacking, and expect a peer that has logged
// in.
class ProtocolTest : public testing::Test {
 protected:
  // The connection lives as long as the returned Peer. A call on the temporary, such as
  // LoggedIn("away").Close(), leaves nobody logged in after that statement.
  Peer LoggedIn(const std::string& account) const {
    Peer peer(server.address());
    peer.LogIn(account);
    return peer;
  }

  static void Upload(Peer& peer, const std::string& account, const std::string& save) {
    const online::InPut reply = peer.Ask({ClientType::Upload, 0, account, save});
    EXPECT_EQ(reply.Type, ServerType::Cloud);
    EXPECT_EQ(reply.ID, static_cast<int>(CloudCode::Stored));
  }

  // A download takes two requests. The first names the account and is answered with the size, "4"
  // for the save "mine"; the second, without an account, fetches the save itself. It is not sent
  // when the save is missing, as a fetch that nothing announced gets a client dropped.
  static std::optional<std::string> Download(Peer& peer, const std::string& account, int id = 0) {
    const online::InPut announcement = peer.Ask({ClientType::Download, id, account});
    if (announcement.ID == static_cast<int>(CloudCode::Missing)) return std::nullopt;
    const std::string save = peer.Ask({ClientType::Download}).Content;
    EXPECT_EQ(announcement.TapID, std::to_string(save.size()));
    return save;
  }

  static online::BlackShop Offer(Peer& peer) {
    return engine::FromJson<online::BlackShop>(peer.Ask({ClientType::OpenMarket}).Content);
  }

  // Asking for the list has a second effect: the rows that a later ClaimMail names are those of
  // the list last given to this peer.
  static std::vector<std::string> Titles(Peer& peer) {
    std::vector<std::string> titles;
    const auto all =
        engine::FromJson<online::EmailDataAll>(peer.Ask({ClientType::ListMail, -1}).Content);
    for (const online::EmailData& mail : all.EmailList) titles.push_back(mail.Name);
    return titles;
  }

  harness::Server server;
};

TEST_F(ProtocolTest, WhatWasConfirmedOutlivesACrashAndHalfAnUploadDoesNot) {
  // The quote would end a string in SQL that is glued together, so the account works only if it is
  // passed as a value.
  const std::string account = "x'); DROP TABLE players; --";
  Peer peer(server.address());
  const int id = peer.LogIn(account);
  EXPECT_GT(id, 0);
  // The save holds "-ok-", the same characters that end a message, so it comes back whole only if
  // framing tells the two apart.
  Upload(peer, account, "存档-OK-ok-");
  EXPECT_EQ(peer.Ask({ClientType::FindCrystal, -1}).ID, 1);
  const std::string upload =
      online::Frame({ClientType::Upload, id, account, std::string(1 << 22, 'x'),
                     core::BuildSettings().check_value});
  // All but the last byte of a 4 MiB upload: the server has most of it but no complete message
  // when it goes down. The save confirmed before must be the one found afterwards.
  peer.Write(std::string_view(upload).substr(0, upload.size() - 1));
  server.Restart();

  Peer again(server.address());
  EXPECT_EQ(again.LogIn(account), id);
  EXPECT_EQ(Download(again, account), "存档-OK-ok-");
  // The first crystal was confirmed with a count of 1, so a count of 2 shows that it outlived the
  // restart.
  EXPECT_EQ(again.Ask({ClientType::FindCrystal, -1}).ID, 2);

  // Naming another's player id gets nothing of theirs.
  Peer other(server.address());
  EXPECT_NE(other.LogIn("other"), id);
  EXPECT_EQ(Download(other, "other", id), std::nullopt);
}

TEST_F(ProtocolTest, ABadClientIsDroppedAndNobodyElseNotices) {
  Peer good = LoggedIn("good");
  Upload(good, "good", "mine");
  // Fills in the check value, so that a case is dropped for the fault it is named after and not
  // for lacking this.
  const auto frame = [](online::OutPut message) {
    message.MiMa = core::BuildSettings().check_value;
    return online::Frame(message);
  };
  // The cases that do not log in test what a stranger may send; the others need a login first, or
  // they would be dropped for its absence. The account "bad" is used for all of these, and "good"
  // is the one they try to reach.
  const struct {
    const char* fault;
    bool logs_in;
    std::string bytes;
  } cases[] = {
      {"not JSON", false, "\xff\xfe{]-ok-"},
      {"no check value", false, online::Frame(online::OutPut{ClientType::Login, 0, "good"})},
      {"no login", false, frame({ClientType::Upload, 0, "good", "theirs"})},
      {"no account", false, frame({ClientType::Login})},
      {"endless greeting", false, std::string(1 << 16, ' ')},
      {"endless message", true, std::string(online::kLongestMessage + 1, ' ')},
      {"deep nesting", true, std::string(1 << 18, '[') + "-ok-"},
      {"another account", true, frame({ClientType::Upload, 0, "good", "theirs"})},
      {"second login", true, frame({ClientType::Login, 0, "good"})},
      {"empty save", true, frame({ClientType::Upload, 0, "bad"})},
      {"unasked ready", true, frame({ClientType::Download})},
      {"many crystals", true, frame({ClientType::FindCrystal, -1000})},
      {"unknown type", true, frame({static_cast<ClientType>(99)})},
  };
  for (const auto& each : cases) {
    // Each case needs a new connection, as the one before it has been closed by the server.
    Peer bad(server.address());
    if (each.logs_in) bad.LogIn("bad");
    bad.Write(each.bytes);
    // LogIn has already read its own answer, so nothing but the end of the connection may be left
    // to read.
    EXPECT_EQ(bad.Read(), std::nullopt) << each.fault;
  }

  // One that asks for much and reads nothing holds up only itself.
  Peer deaf = LoggedIn("deaf");
  Upload(deaf, "deaf", std::string(1 << 20, 'x'));
  // Each round asks for the 1 MiB save and fetches it, so about 100 MiB of answers wait for a peer
  // that does not read them.
  for (int i = 0; i < 100; ++i) {
    deaf.Write(frame({ClientType::Download, 0, "deaf"}) + frame({ClientType::Download}));
  }
  // A short message that cannot be read does not cost a logged-in game its connection: the
  // download after it still has to get its own answer.
  good.Write("x-ok-");
  EXPECT_EQ(Download(good, "good"), "mine");
}

TEST_F(ProtocolTest, ASecondLoginForcesTheFirstOut) {
  Peer first = LoggedIn("twin");
  Peer second = LoggedIn("twin");
  EXPECT_EQ(first.Receive().Type, ServerType::ForcedLogout);
  // The displaced connection can still write, but its upload must not be stored, or the download
  // below would find "too late".
  first.Send({ClientType::Upload, 0, "twin", "too late"});
  first.Close();
  EXPECT_EQ(Download(second, "twin"), std::nullopt);
  // The first one's leaving has not made the server forget the second.
  const Peer third = LoggedIn("twin");
  EXPECT_EQ(second.Receive().Type, ServerType::ForcedLogout);
}

TEST_F(ProtocolTest, AClaimNamesARowOfTheListAsTheGameShowsIt) {
  Peer reader = LoggedIn("reader");
  Peer other = LoggedIn("other");
  // Neither recipient exists: no account has the name "nobody", and with two accounts there is no
  // player 7. The command has to fail and not post into nowhere.
  EXPECT_FALSE(server.PostMail("nobody", {.Name = "lost"}));
  EXPECT_FALSE(server.Run({"mail", "--player", "7", "--title", "lost"}));
  ASSERT_TRUE(server.PostMail("reader", {0, "甲", "正文", {{3, 1, 500}, {1, 0, 2}}, "{}"}));
  ASSERT_TRUE(server.Run({"mail", "--all", "--title", "乙"}));
  ASSERT_TRUE(server.PostMail("reader", {.Name = "丙"}));
  // The peer has not asked for its list yet, so there is no row 0 for it to claim.
  EXPECT_EQ(reader.Ask({ClientType::ClaimMail, 0}).Type, ServerType::Notice);
  EXPECT_THAT(reader.Ask({ClientType::ListMail, -1}).Content,
              testing::HasSubstr(R"("Name":"甲","Content":"正文","EmailDropList":[)"
                                 R"({"ItemType":3,"ItemId":1,"Value":500},)"
                                 R"({"ItemType":1,"ItemId":0,"Value":2}],"MoreContent":"{}")"));

  // Arrives after the list was given, so the reader's rows are still 甲, 乙, 丙 while the server
  // already holds a fourth mail.
  ASSERT_TRUE(server.PostMail("reader", {.Name = "丁"}));
  // The game takes a claimed row out of its list and the rest move up. The first claim of row 1
  // takes 乙 and leaves 甲, 丙; the second takes 丙.
  for (int claim = 0; claim < 2; ++claim) {
    const online::InPut reply = reader.Ask({ClientType::ClaimMail, 1});
    EXPECT_EQ(reply.Type, ServerType::MailDeleted);
    EXPECT_EQ(reply.ID, 1);
  }
  // The list as the game shows it is down to 甲, so there is no row 1. Counting the rows in the
  // database instead would wrongly give away 丁.
  EXPECT_EQ(reader.Ask({ClientType::ClaimMail, 1}).Type, ServerType::Notice);
  EXPECT_THAT(Titles(reader), ElementsAre("甲", "丁"));
  // 乙 went to all players, and the reader's claim of it takes nothing from the other's.
  EXPECT_THAT(Titles(other), ElementsAre("乙"));
}

TEST_F(ProtocolTest, AMailThatTheServerCantReadHidesNoneOfTheOthersAndStays) {
  Peer reader(server.address());
  const int player = reader.LogIn("reader");
  // Written by hand or by another tool, as the mail command writes neither.
  server::Database other_tool(server.database());
  const auto write = [&](std::string json) {
    other_tool.Change("INSERT INTO mail (player, json) VALUES (?, ?)", player, json);
  };
  // The value 40000 does not fit the 16 bits that a reward's number has. Unreadable mails are
  // written before, between and after the good ones, so that rows counted in the table would
  // differ from rows in the list.
  write(R"({"Name":"坏","EmailDropList":[{"ItemType":3,"ItemId":1,"Value":40000}]})");
  ASSERT_TRUE(server.PostMail("reader", {.Name = "甲"}));
  write("这不是邮件");
  ASSERT_TRUE(server.PostMail("reader", {.Name = "乙"}));
  write(R"({"Name":["坏"]})");
  write("null");

  EXPECT_THAT(Titles(reader), ElementsAre("甲", "乙"));
  // From the last row to the first, so that the first claim does not shift the row of the second.
  for (const int row : {1, 0}) {
    const online::InPut reply = reader.Ask({ClientType::ClaimMail, row});
    EXPECT_EQ(reply.Type, ServerType::MailDeleted);
    EXPECT_EQ(reply.ID, row);
  }
  EXPECT_THAT(Titles(reader), testing::IsEmpty());
  server::Rows left = other_tool.Query("SELECT count(*) FROM mail WHERE player = ?", player);
  ASSERT_TRUE(left.Next());
  // Six mails were written and two claimed. The four that cannot be read are hidden from the
  // player but not deleted.
  EXPECT_EQ(left.Int(0), 4);
}

TEST_F(ProtocolTest, NothingIsSoldOrGivenToAGameThatHungUpWhileTheServerStalled) {
  Peer first = LoggedIn("buyer");
  const int price = Offer(first).ShuiJing[3];
  // Exactly the price of slot 3, so that a sale to a game that is gone would leave too little for
  // the one at the end.
  for (int i = 0; i < price; ++i) first.Ask({ClientType::FindCrystal, -1});
  first.Close();
  ASSERT_TRUE(server.PostMail("buyer", {.Name = "甲"}));

  for (const ClientType request : {ClientType::Purchase, ClientType::ClaimMail}) {
    Peer gone = LoggedIn("buyer");
    // A purchase needs an offer that was opened, and a claim a list that was asked for, on the
    // same connection. Without these two calls the server would refuse the requests anyway and the
    // test would prove nothing.
    Offer(gone);
    Titles(gone);
    // While the server stands still, the request and the end of the connection both reach its
    // system, so it finds the two together when it goes on.
    server.Pause();
    gone.Send({request, request == ClientType::Purchase ? 3 : 0});
    gone.Close();
    // Lets the request and the hang-up reach the server's system.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Resume();
  }

  Peer back = LoggedIn("buyer");
  // The crystals and the mail are untouched, and the purchase and the claim below show that both
  // can still be had.
  EXPECT_EQ(Offer(back).PlayerSJ, price);
  EXPECT_THAT(Titles(back), ElementsAre("甲"));
  const online::InPut sale = back.Ask({ClientType::Purchase, 3});
  EXPECT_EQ(sale.Type, ServerType::Purchased);
  // The remaining crystals: the price was all the buyer had.
  EXPECT_EQ(sale.ID, 0);
  EXPECT_EQ(back.Ask({ClientType::ClaimMail, 0}).Type, ServerType::MailDeleted);
  EXPECT_THAT(Titles(back), testing::IsEmpty());
}

TEST_F(ProtocolTest, NothingIsSoldOrGivenToAGameThatHungUpWhileAnotherWriterHeldTheDatabase) {
  using namespace std::chrono_literals;
  Peer first = LoggedIn("buyer");
  const int price = Offer(first).ShuiJing[3];
  for (int i = 0; i < price; ++i) first.Ask({ClientType::FindCrystal, -1});
  first.Close();
  ASSERT_TRUE(server.PostMail("buyer", {.Name = "甲"}));
  // Such as the operator's mail command, while the server runs.
  server::Database writer(server.database());

  for (const ClientType request : {ClientType::Purchase, ClientType::ClaimMail}) {
    const online::OutPut asked{request, request == ClientType::Purchase ? 3 : 0};
    // The game that leaves goes first. If it were given anything, the one that stays would find
    // the piece sold or the mail gone.
    for (const bool stays : {false, true}) {
      Peer game = LoggedIn("buyer");
      Offer(game);
      Titles(game);
      // Taken after the offer and the list have been answered, so that the request under test is
      // the one that meets the held database. It is optional so that reset can end it in the
      // middle of the block.
      std::optional<server::Transaction> held(writer);
      game.Send(asked);
      // The server has looked for a hang-up by now, and waits for the database.
      std::this_thread::sleep_for(300ms);
      if (!stays) {
        // The server takes this for a hang-up, and whatever it still answered would show.
        game.StopSending();
        std::this_thread::sleep_for(300ms);
      }
      // Lets the waiting server go on. It has to look again whether the game is still there, as
      // its first look was before the wait.
      held.reset();
      if (!stays) {
        // Nothing was answered, and the connection is at its end.
        EXPECT_EQ(game.Read(), std::nullopt) << static_cast<int>(request);
        Peer back = LoggedIn("buyer");
        // Only the purchase of the game that stays spends them.
        EXPECT_EQ(Offer(back).PlayerSJ, request == ClientType::Purchase ? price : 0);
        EXPECT_THAT(Titles(back), ElementsAre("甲"));
      } else if (request == ClientType::Purchase) {
        // What was not sold to the game that left is there for the one that stays.
        const online::InPut sale = game.Receive();
        EXPECT_EQ(sale.Type, ServerType::Purchased);
        EXPECT_EQ(sale.ID, 0);
      } else {
        EXPECT_EQ(game.Receive().Type, ServerType::MailDeleted);
        EXPECT_THAT(Titles(game), testing::IsEmpty());
      }
    }
  }
}

TEST_F(ProtocolTest, TheMailCommandPostsNothingThatTheGameWouldKeepUnclaimedOrSkip) {
  Peer reader = LoggedIn("reader");
  Peer other = LoggedIn("other");
  constexpr std::int16_t kPiece = 0;
  constexpr std::int16_t kResonancePiece = 6;
  constexpr std::int16_t kSword = 0;
  // Makes the JSON that travels as text in a mail's MoreContent and describes the equipment given.
  const auto more = [](std::int8_t base, std::vector<std::int16_t> ids,
                       std::vector<std::int8_t> levels) {
    return engine::ToJson(online::EquipEmail{base, std::move(ids), std::move(levels)});
  };
  // Each case holds the text that the refusal has to contain. Several stand one step outside what
  // the mail at the end of the test is allowed: level 48 against 47, affix levels -6 and 6 against
  // -5 and 5, a base of -16 against -15, a resonance value of 15 against 14, and a count of -1
  // against 0.
  const struct {
    std::vector<online::EmailDrop> rewards;
    std::string more;
    const char* says;
  } refused[] = {
      {{{kPiece, kSword, 48}}, more(0, {1}, {1}), "EquipmentLevel: 48"},
      {{{kPiece, kSword, 40}}, more(0, {1, 12}, {1, 6}), "PointLevel: 6"},
      {{{kPiece, kSword, 40}}, more(0, {1}, {-6}), "PointLevel: -6"},
      {{{kPiece, kSword, 40}}, more(-16, {1}, {1}), "PointLevel: -16"},
      {{{kPiece, kSword, 40}}, more(6, {}, {}), "PointLevel: 6"},
      {{{kPiece, kSword, 40}}, more(0, {9999}, {1}), "no affix 9999"},
      {{{kPiece, kSword, 40}}, "{", "byte 1"},
      {{{kResonancePiece, 1, 2}}, more(0, {1, 12}, {-6, 1}), "PointLevel: -6"},
      {{{5, 4, 0}}, more(10, {8, 6}, {10, 10, 10, 10}), "grade: 6"},
      // One bad reward keeps the good ones before it from being posted.
      {{{3, 1, 500}, {4, 9999, 1}}, "", "no such item"},
      // Neither a variant nor an enhancement of +1 to +10.
      {{{kResonancePiece, 1, -1}}, more(0, {1}, {1}), "Value: -1 "},
      {{{kResonancePiece, 1, 15}}, more(0, {1}, {1}), "Value: 15 "},
      {{{kResonancePiece, 1, 260}}, more(0, {1}, {1}), "Value: 260 "},
      // A mail that would take away.
      {{{3, 1, -30000}}, "", "Value: -30000 "},
      {{{1, 0, -1}}, "", "Value: -1 "},
      {{{2, 0, -1}}, "", "Value: -1 "},
      {{{4, 0, -1}}, "", "Value: -1 "},
      // Rewards that the game would skip, giving nothing for them.
      {{{3, 1, 500}, {9, 0, 1}}, "", "no reward kind 9"},
      {{{3, 9, 500}}, "", "no resource 9"},
  };
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    const online::EmailData mail{0, "坏信", "", refused[i].rewards, refused[i].more};
    // Asks the check directly first, so that a failure here tells a wrong rule from a command that
    // does not apply it.
    EXPECT_THAT(server::UnclaimableReward(mail),
                testing::Optional(testing::HasSubstr(refused[i].says)))
        << i;
    // The capture has to begin before the command runs and is ended by GetCapturedStderr below, so
    // each round sees only its own message.
    testing::internal::CaptureStderr();
    // Even cases go to all players and odd ones to a single account, so both ways of posting are
    // refused something.
    EXPECT_FALSE(i % 2 == 0 ? server.PostMailToAll(mail) : server.PostMail("reader", mail)) << i;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(refused[i].says)) << i;
  }
  // A reward is three numbers, each read in base ten as it is typed: a short last group is not
  // filled up with zeros, into a piece of the arcane suit or a second reward of no wood, and an
  // empty place is not passed over.
  const struct {
    std::vector<std::string> rewards;
    const char* says;
  } mistyped[] = {
      {{"3,1,500,7"}, "--reward 3,1,500,7 is not the three numbers KIND,ID,VALUE"},
      {{"3,1,500,3,2"}, "--reward 3,1,500,3,2 is not the three numbers"},
      {{"3,1,500,3,2,100"}, "--reward 3,1,500,3,2,100 is not the three numbers"},
      {{"3,1"}, "--reward 3,1 is not the three numbers"},
      {{"3"}, "--reward 3 is not the three numbers"},
      {{"3,1,500", "--reward", "3,1,500,7"}, "--reward 3,1,500,7 is not the three numbers"},
      {{"3,1,5", "3,1,6"}, "--reward 3,1,5 3,1,6 is not the three numbers"},
      {{"3,1,0x1f4"}, "its VALUE, 0x1f4, is not a whole number from -32768 to 32767 in base ten"},
      {{"3,1,40000"}, "its VALUE, 40000, is not a whole number"},
      {{"3,,1,500"}, "--reward 3,,1,500 is not the three numbers"},
      {{"3,1,500,"}, "--reward 3,1,500, is not the three numbers"},
      {{",3,1,500"}, "--reward ,3,1,500 is not the three numbers"},
      {{"3,,1"}, "--reward 3,,1 is not the three numbers KIND,ID,VALUE: its ID is empty"},
  };
  for (const auto& [rewards, says] : mistyped) {
    // The reward is read in the same way whoever the mail is for, so each mistake is tried with
    // both kinds of recipient.
    for (const char* recipient : {"--all", "--account=reader"}) {
      std::vector<std::string> command{"mail", recipient, "--title", "坏信", "--reward"};
      // The words follow one --reward. An entry with two words therefore gives that option two
      // values, and one that holds "--reward" itself puts a good reward before the bad one.
      command.insert(command.end(), rewards.begin(), rewards.end());
      testing::internal::CaptureStderr();
      // Asks for the exact status, so that a command that died in some other way does not pass for
      // one that refused.
      EXPECT_EQ(server.Status(command), 1) << says;
      EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(says)) << recipient;
    }
  }
  // None of the refused commands may have left a mail behind, not even for some of the players.
  EXPECT_THAT(Titles(reader), testing::IsEmpty());
  EXPECT_THAT(Titles(other), testing::IsEmpty());

  // The limits: the highest level that play gives, the base affixes of the worst forge run,
  // random affixes at the lowest and the top level, the first variant, the top enhancement and a
  // count of none.
  ASSERT_TRUE(server.PostMailToAll({0,
                                    "好信",
                                    "",
                                    {{kPiece, kSword, 47},
                                     {3, 1, 500},
                                     {kResonancePiece, 1, 0},
                                     {kResonancePiece, 1, 14},
                                     {1, 0, 0}},
                                    more(-15, {1, 12}, {-5, 5})}));
  EXPECT_THAT(Titles(reader), ElementsAre("好信"));
  EXPECT_THAT(Titles(other), ElementsAre("好信"));

  // A leading zero is not octal, blanks may stand around a number, and the numbers may be words of
  // their own.
  ASSERT_TRUE(server.Run({"mail", "--account", "other", "--title", "零", "--reward", "3,1,0500",
                          "--reward", "3, 2, 40", "--reward", "3", "3", "7"}));
  const auto listed =
      engine::FromJson<online::EmailDataAll>(other.Ask({ClientType::ListMail, -1}).Content);
  // The other player has 好信 from the mail to all and then 零, so the mail just sent is at index 1.
  ASSERT_THAT(listed.EmailList, testing::SizeIs(2));
  // 0500 has to be 500; read as octal it would be 5 * 64 = 320. "3, 2, 40" is one word with blanks
  // in it, and the last reward came as three words.
  EXPECT_EQ(engine::ToJson(listed.EmailList[1].EmailDropList),
            R"([{"ItemType":3,"ItemId":1,"Value":500},{"ItemType":3,"ItemId":2,"Value":40},)"
            R"({"ItemType":3,"ItemId":3,"Value":7}])");
}

TEST_F(ProtocolTest, ANoticeReachesEachPlayerOnce) {
  // The login makes the account known to the server, and the close makes sure that it is not there
  // when the notice is sent.
  LoggedIn("away").Close();
  Peer present = LoggedIn("present");
  ASSERT_TRUE(server.Run({"notice", "--text", "今晚维护"}));
  EXPECT_EQ(present.Receive().Content, "今晚维护");
  // LoggedIn has read the answer to the login, so the next message is the notice that was kept for
  // this player.
  EXPECT_EQ(LoggedIn("away").Receive().Content, "今晚维护");
  // The answer to the request has to be the next message, so no notice came before it: "away" has
  // had it already, and "newcomer" had no account when it was sent.
  for (const char* account : {"away", "newcomer"}) {
    EXPECT_EQ(LoggedIn(account).Ask({ClientType::ListMail}).Type, ServerType::MailList);
  }
}

TEST_F(ProtocolTest,
       ANoticeWaitsForTheNextLoginWhenTheGameHungUpWhileAnotherWriterHeldTheDatabase) {
  using namespace std::chrono_literals;
  LoggedIn("away").Close();
  Peer present = LoggedIn("present");
  ASSERT_TRUE(server.Run({"notice", "--text", "今晚维护"}));
  // Once the present player has it, the server looks no more for new notices.
  EXPECT_EQ(present.Receive().Content, "今晚维护");
  server::Database writer(server.database());

  // The game that leaves goes first. A notice counted as delivered to it would be missing for the
  // one that stays.
  for (const bool stays : {false, true}) {
    // Does not use LoggedIn, which waits for the answer to the login: that cannot come while this
    // test holds the database, and the test would hang.
    Peer game(server.address());
    std::optional<server::Transaction> held(writer);
    game.Send({ClientType::Login, 0, "away"});
    // The server has looked for a hang-up by now, and waits for the database.
    std::this_thread::sleep_for(300ms);
    if (!stays) game.StopSending();
    std::this_thread::sleep_for(300ms);
    held.reset();
    if (stays) {
      EXPECT_EQ(game.Receive().Type, ServerType::LoggedIn);
      EXPECT_EQ(game.Receive().Content, "今晚维护");
    } else {
      // Whether its login was still answered or not, the game that left is not given the notice.
      while (const std::optional<std::string> message = game.Read()) {
        EXPECT_THAT(*message, testing::Not(testing::HasSubstr("今晚维护")));
      }
    }
  }
  // The game that stayed was given the notice, so this login must go straight to the answer it
  // asked for.
  EXPECT_EQ(LoggedIn("away").Ask({ClientType::ListMail, -1}).Type, ServerType::MailList);
}

TEST(EmbeddedServerTest, ServesTheGameAndTheDateUntilItIsLetGo) {
  const harness::TempDir folder;
  core::Settings settings = core::BuildSettings();
  // With a server named in the settings there is nothing to embed, and EmbedServer gives back
  // null.
  settings.server_host = "192.0.2.7";
  EXPECT_EQ(app::EmbedServer(folder.path(), settings), nullptr);

  // An empty host asks for a server of the game's own. EmbedServer writes where it listens into
  // these settings, so host and port are read after the call.
  settings.server_host.clear();
  auto embedded = app::EmbedServer(folder.path() / "new", settings);
  const platform::Endpoint address{settings.server_host, settings.server_port};
  ASSERT_EQ(address.host, "127.0.0.1");
  EXPECT_GT(Peer(address).LogIn("me"), 0);

  platform::CurlHttp http;
  // The embedded server answers plain HTTP as well, and the game takes the date from the header of
  // that answer.
  const auto request = http.Get(settings.date_url);
  while (!request->Poll()) std::this_thread::yield();
  // The empty string stands in for a missing header, so that this fails as a mismatch and not by
  // reading an empty optional.
  EXPECT_THAT(
      request->Poll()->Header("Date").value_or(""),
      testing::MatchesRegex("[A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT"));

  // Letting go of the object has to stop the server before reset returns, as the connection tried
  // next must already be refused.
  embedded.reset();
  EXPECT_THROW(Peer{address}, std::system_error);
}

}  // namespace
