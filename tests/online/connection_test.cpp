// The game's connection and cloud save: against the real server, and against one played by hand.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/machine.h"
#include "core/settings.h"
#include "core/ui/services.h"
#include "harness/peer.h"
#include "model/roster.h"
#include "model/solo_role.h"
#include "model/state.h"
#include "online/save/cloud.h"
#include "online/save/save.h"
#include "online/server_test.h"
#include "platform/cipher.h"

namespace {

using harness::Peer;
using online::ClientType;
using online::InPut;
using online::ServerType;
using testing::HasSubstr;

// The question after an established connection breaks. A server that can't be reached in the first
// place gets another text, checked in WithNoServerTheGameGoesOn.
constexpr const char* kLost = "获取服务器失败，要以离线模式继续进行游戏？";

// True while the waiting screen is up, which a request raises and its answer, refusal or loss must
// take down.
bool Waiting() { return core::IsShown(*core::Game().StarP); }

// Gives the tests of connection and cloud save a shared account of what a lost connection must
// leave behind, and a way to fill the cloud without the game's own upload.
class ConnectionTest : public support::ServerTest {
 protected:
  // Keeps running the game until the text appears, because messages cross a socket and may arrive
  // some frames later.
  bool ComesToSee(std::string_view text) {
    return Eventually([&] { return Sees(text); });
  }

  // A broken connection must release everything that a request had taken hold of; otherwise the
  // player would be left with a game that no longer responds.
  void ExpectOfflineAndPlaying() {
    EXPECT_FALSE(core::Game().serverok);
    EXPECT_FALSE(core::Game().noyun);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(core::Game().star);
  }

  // Logs in with the game's own account. A second login ends the first, so call this before the
  // game connects, not after.
  void StoreInCloud(std::string save) {
    Peer other(server().address());
    other.LogIn(std::string(kAccount));
    other.Ask({ClientType::Upload, 0, std::string(kAccount), std::move(save)});
  }
};

TEST_F(ConnectionTest, TheCloudSaveComesBackWholeAndStaysOutOfTheLog) {
  Tap("Settings");
  Tap("SaveYun");
  EXPECT_TRUE(Sees("请先进入线上模式"));
  // Capturing starts before the login and ends after the download, so the whole exchange is
  // covered. The search is for a key of the save and for the account's name.
  testing::internal::CaptureStderr();
  Connect();
  Tap("LoadYun");
  Tap("Define/Define");
  EXPECT_TRUE(RunUntil([this] { return Sees("读取失败，未发现云存档"); }));
  EXPECT_TRUE(core::Game().star);

  core::Game().Glod = 4321;
  // The name holds the mark that ends a message, in capitals. Unless it is escaped on the way, the
  // save would be cut in two there.
  model::NewRole(core::Game().NomalRoleList.front().ID, 0)->RoleName = "阿-OK-福";
  Tap("SaveYun");
  EXPECT_TRUE(RunUntil([this] { return Sees("云存档存储成功"); }));
  // Wipes what was uploaded, so that the values checked below can come from the cloud alone.
  core::Game().Glod = 0;
  model::State().SoloRoleList.clear();
  Tap("LoadYun");
  Tap("Define/Define");
  EXPECT_TRUE(RunUntil([this] { return Sees("云存档读取成功"); }));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::Not(testing::ContainsRegex("Glod|tester")));

  EXPECT_EQ(core::Game().Glod, 4321);
  ASSERT_EQ(model::State().SoloRoleList.size(), 1u);
  EXPECT_EQ(model::State().SoloRoleList[0]->RoleName, "阿-OK-福");
  EXPECT_TRUE(core::Game().star);
  EXPECT_FALSE(Waiting());
  // Reading the cloud save replaces the running game but writes no local save.
  EXPECT_FALSE(files().Exists(online::SaveFile()));
}

TEST_F(ConnectionTest, TheCloudSaveReplacesTheRunningGameOnlyOnceThePlayerSaysSo) {
  core::Game().Glod = 4321;
  StoreInCloud(online::SaveAdd());
  // The cloud now holds 4321 and the game 5, so the amount tells which of the two is running.
  core::Game().Glod = 5;
  Connect();
  Tap("Settings");
  Tap("LoadYun");
  EXPECT_TRUE(Sees("云端的存档将取代正在进行的游戏")) << Screen();
  Tap("Define/Cancel");
  // Gives a request that was sent in spite of the cancel time to show itself.
  Frames(30);
  EXPECT_FALSE(online::Awaits(ClientType::Download));
  EXPECT_EQ(core::Game().Glod, 5);
  EXPECT_TRUE(core::Game().star);
  EXPECT_FALSE(Waiting());

  Tap("LoadYun");
  Tap("Define/Define");
  ASSERT_TRUE(RunUntil([this] { return Sees("云存档读取成功"); }));
  EXPECT_EQ(core::Game().Glod, 4321);
}

TEST_F(ConnectionTest, ADamagedOrNewerCloudSaveChangesNothing) {
  // Order matters here: the forged copy and the text without quests are taken before the version
  // goes up, so that each has a single defect and meets its own notice.
  online::SaveLoad newer = online::GatherSave();
  newer.Glod = 999;
  online::SaveLoad forged = newer;
  std::string without_quests = engine::ToJson(newer);
  // Changes the case of the last letter only, so the record stays valid JSON of the same length
  // but lacks the key.
  without_quests.replace(without_quests.find("TaskSaveList"), 12, "TaskSaveLisT");
  ++newer.BanBen;
  forged.RingEquipmentSaveList.push_back({.ID = 30000});
  const std::pair<std::string, const char*> cases[] = {
      {R"({"Glod": 999, )", "云存档已损坏"},
      {engine::ToJson(forged), "云存档已损坏"},
      {engine::ToJson(newer), "云存档来自更新的游戏版本"},
      // A record without a version, a roster or quests holds no game.
      {"{}", "云存档已损坏"},
      {R"({"a": 1})", "云存档已损坏"},
      {fmt::format(R"({{"BanBen": {}, "TaskSaveList": [], "Glod": 999}})", model::kSaveVersion),
       "云存档已损坏"},
      {R"({"BanBen": null, "RoleSaveList": [], "TaskSaveList": [], "Glod": 999})", "云存档已损坏"},
      {without_quests, "云存档已损坏"},
  };
  // Puts a local save in place, so that the loop can also show that a bad cloud save leaves the
  // file untouched.
  ASSERT_TRUE(online::Save(files()));
  const std::optional<std::string> saved = files().Read(online::SaveFile());
  for (const auto& [save, notice] : cases) {
    SCOPED_TRACE(save.substr(0, 40));
    StoreInCloud(save);
    Connect();
    const std::string before = online::SaveAdd();
    online::LoadYun();
    ASSERT_TRUE(ComesToSee(notice)) << Screen();
    EXPECT_EQ(online::SaveAdd(), before);
    // Compares inside EXPECT_TRUE, because EXPECT_EQ would print both files in full on a failure.
    EXPECT_TRUE(files().Read(online::SaveFile()) == saved);
    ExpectOfflineAndPlaying();
    // Closes the notice. Several cases expect the same text, and one left open would satisfy the
    // next round.
    Tap("Define/Define");
  }
}

TEST_F(ConnectionTest, AnOldCloudSaveOfLittleMoreThanTheKeysOfEverySaveLoads) {
  model::NewRole(core::Game().NomalRoleList.front().ID, 0);
  const online::SaveLoad played = online::GatherSave();
  // Writes just four keys. Everything else a save can hold is absent and must not make the record
  // count as damaged.
  StoreInCloud(
      fmt::format(R"({{"RoleSaveList": {}, "TaskSaveList": {}, "BanBen": 18, "Glod": 77}})",
                  engine::ToJson(played.RoleSaveList), engine::ToJson(played.TaskSaveList)));
  model::State().SoloRoleList.clear();
  Connect();
  Tap("Settings");
  Tap("LoadYun");
  Tap("Define/Define");
  ASSERT_TRUE(RunUntil([this] { return Sees("云存档读取成功"); })) << Screen();
  EXPECT_EQ(core::Game().Glod, 77);
  EXPECT_EQ(model::State().SoloRoleList.size(), played.RoleSaveList.size());
}

TEST_F(ConnectionTest, ALoginElsewhereEndsThisOneButNotItsSaving) {
  Connect();
  // Taken while the account is still known: the login elsewhere clears TapID, yet the game must go
  // on saving to the same file.
  const std::string save_file = online::SaveFile();
  Peer(server().address()).LogIn(std::string(kAccount));
  ASSERT_TRUE(ComesToSee("你的账号已在别处登录"));
  ExpectOfflineAndPlaying();
  EXPECT_EQ(core::Game().TapID, "");
  EXPECT_EQ(online::SaveFile(), save_file);
  // The account is forgotten on disk too, not just in memory.
  EXPECT_THAT(*platform::Decrypt(*files().Read(core::kAccountFile), options.settings.save_key),
              HasSubstr(R"("ID": "")"));
  Tap("Define/Define");
  online::LoginNet();
  EXPECT_TRUE(ComesToSee("请先登录Tap获取实名认证"));
}

TEST_F(ConnectionTest, ARefusedPurchaseEndsTheWaitingScreen) {
  Connect();
  // The account has no crystals, so the server refuses. A refusal is an ordinary answer: it ends
  // the wait and keeps the connection.
  online::GetNet({ClientType::Purchase, 0}, "交易中...");
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(RunUntil([] { return !Waiting(); }));
  EXPECT_TRUE(CanTap("Define/Define"));
  EXPECT_TRUE(core::Game().serverok);
}

TEST_F(ConnectionTest, WithNoServerTheGameGoesOn) {
  server().Kill();
  online::LoginNet();
  ASSERT_TRUE(ComesToSee("服务器获取失败，已进入离线模式。"));
  ExpectOfflineAndPlaying();
}

/// The test is the game's server, or stands between the game and the real one.
class WireTest : public ConnectionTest {
 protected:
  /// Lets the game connect; its login is the first thing to read.
  Peer Answer() {
    options.patience = {};
    // The address must be set before LoginNet, which connects to whatever server is set at that
    // moment.
    core::GameSettings().UseServer(door_.address());
    online::LoginNet();
    Peer game = door_.Accept();
    EXPECT_TRUE(Eventually([] { return core::Game().serverok; }));
    return game;
  }

  // Reads the login away and answers it, so that the next Read gives the game's first request
  // after it. Tests rely on the player number 7 given here.
  Peer Welcome() {
    Peer game = Answer();
    game.Read();
    Say(game, {ServerType::LoggedIn, 7});
    EXPECT_TRUE(Eventually([] { return !online::Awaits(ClientType::Login); }));
    return game;
  }

  static void Say(const Peer& game, const InPut& message) { game.Write(online::Frame(message)); }

  // Throws when the connection has ended instead of giving a message, which fails the test.
  static ClientType TypeOf(const std::optional<std::string>& text) {
    return engine::FromJson<online::OutPut>(text.value()).Type;
  }

  /// Passes one message on, a few bytes at a time and with a frame after each few.
  static void Relay(Peer& from, const Peer& to, std::size_t step) {
    // Read gives the message without its end mark, so the mark is put back. One call passes on one
    // message, so a test needs a call for each step of the exchange, in the right order. A step of
    // 1 also cuts through characters of several bytes and through the mark itself.
    const std::string bytes = from.Read().value() + "-ok-";
    for (std::size_t at = 0; at < bytes.size(); at += step) {
      to.Write(std::string_view(bytes).substr(at, step));
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      engine::Current().Step(0);
    }
  }

 private:
  harness::Door door_;
};

TEST_F(WireTest, TheBytesAreWhatAnyServerExpects) {
  Peer game = Answer();
  // Compares the login as text rather than as parsed JSON, because key order, indentation and the
  // empty fields are part of what is sent.
  EXPECT_EQ(
      game.Read(),
      "{\n    \"Type\": 4,\n    \"ID\": 0,\n    \"TapID\": \"tester\",\n    \"Content\": \"\",\n"
      "    \"MiMa\": " +
          std::to_string(options.settings.check_value) + "\n}");
  // Mixes what must be passed over (types 9 and -1, an empty message, cloud answers that nobody
  // asked for) with what must be accepted (a null TapID, an unknown key). The notice comes last,
  // so once it shows, everything before it has been handled.
  game.Write(R"({"Type":9}-ok-{"Type":-1}-OK--ok-{"Type":1,"ID":4}-ok-)"
             R"({"Type":1,"ID":1,"Content":"{\"Glod\":999}"}-ok-)"
             R"({"Type":0,"ID":42,"TapID":null,"Extra":1}-ok-{"Type":2,"Content":"你好"}-ok-)");
  ASSERT_TRUE(ComesToSee("你好"));
  EXPECT_EQ(core::Game().PlayerID, 42);
  EXPECT_NE(core::Game().Glod, 999) << "a save that nobody asked for was applied";

  // Moves the clock to the hour that is due, upon which the game sends a bare "x".
  core::Game().t = core::Game().nexthouer;
  Frames(2);
  EXPECT_EQ(game.Read(), "x");
  Say(game, {.Type = ServerType::ForcedLogout, .Content = "再见"});
  ASSERT_TRUE(ComesToSee("再见"));
  // The game answers a forced logout with a message of its own before it hangs up; the empty Read
  // after it is the end of the connection.
  EXPECT_EQ(TypeOf(game.Read()), ClientType::LoggedOut);
  EXPECT_EQ(game.Read(), std::nullopt);
}

TEST_F(WireTest, GameAndServerUnderstandEachOtherInAnyPieces) {
  Peer game = Answer();
  Peer real(server().address());
  Relay(game, real, 1);
  Relay(real, game, 1);
  // The notice contains the end mark in its text and must still arrive in one piece.
  ASSERT_TRUE(server().Run({"notice", "--text", "今晚-ok-维护"}));
  Relay(real, game, 1);
  ASSERT_TRUE(ComesToSee("今晚-ok-维护"));
  Tap("Define/Define");

  core::Game().Wood = 77;
  online::YunCunDang();
  Relay(game, real, 997);
  Relay(real, game, 1);
  ASSERT_TRUE(ComesToSee("云存档存储成功"));
  core::Game().Wood = 0;
  online::LoadYun();
  // A download takes two exchanges: the first request brings the size, shown as what remains, and
  // the second brings the save.
  Relay(game, real, 1);
  Relay(real, game, 1);
  ASSERT_TRUE(ComesToSee("剩余"));
  Relay(game, real, 1);
  Relay(real, game, 997);
  ASSERT_TRUE(ComesToSee("云存档读取成功"));
  EXPECT_EQ(core::Game().Wood, 77);
}

TEST_F(WireTest, AServerKilledInMidUploadKeepsTheEarlierSaveAndFreesTheButtons) {
  core::Game().Iron = 11;
  StoreInCloud(online::SaveAdd());
  Peer game = Answer();
  Peer real(server().address());
  Relay(game, real, 100);
  Relay(real, game, 100);

  core::Game().Iron = 22;
  online::YunCunDang();
  const std::string upload = game.Read().value();
  // Half an upload has no end mark, so the server never holds a complete message and must keep the
  // earlier save.
  real.Write(upload.substr(0, upload.size() / 2));
  // Asking for a download while the upload is still running gives a notice, not a second transfer.
  online::LoadYun();
  EXPECT_TRUE(ComesToSee("云存档上传中，请稍后再试"));
  server().Restart();
  EXPECT_EQ(real.Read(), std::nullopt);
  game.Close();
  ASSERT_TRUE(ComesToSee(kLost));
  ExpectOfflineAndPlaying();
  EXPECT_FALSE(Sees("云存档存储成功"));

  // Leaves the test's own door and goes straight to the real server, where 11 must be found and
  // not the 22 of the broken upload.
  core::GameSettings().UseServer(server().address());
  online::LoginNet();
  ASSERT_TRUE(Eventually([] { return core::Game().serverok; }));
  online::LoadYun();
  ASSERT_TRUE(ComesToSee("云存档读取成功"));
  EXPECT_EQ(core::Game().Iron, 11);
}

TEST_F(WireTest, ADownloadShowsItsProgressAndASilentServerIsGivenUp) {
  Peer game = Welcome();
  Seconds(20);
  ASSERT_TRUE(core::Game().serverok) << "silence counts only while a reply is due";
  online::LoadYun();
  EXPECT_FALSE(core::Game().star);
  // Announces 250000 bytes. The size travels in the TapID field, as the third value.
  Say(game, {ServerType::Cloud, 3, "250000"});
  ASSERT_TRUE(ComesToSee("剩余250KB"));
  Seconds(10);
  // Leaves 999 of 250000 bytes, less than a full KB, so the display rounds down to 0KB although
  // the save isn't complete.
  game.Write(std::string(249001, ' '));
  ASSERT_TRUE(ComesToSee("剩余0KB"));
  // Arriving bytes restart the count of silence: 20 seconds have passed since the size came, but
  // 10 since the last bytes, and the game still waits. At 16 it has given up.
  Seconds(10);
  EXPECT_TRUE(Waiting());
  Seconds(6);
  EXPECT_TRUE(Sees("服务器没有响应"));
  ExpectOfflineAndPlaying();
  // The game has hung up at once, so that a server that wakes up can tell that nobody waits.
  EXPECT_EQ(TypeOf(game.Read()), ClientType::Download);
  EXPECT_EQ(TypeOf(game.Read()), ClientType::Download);
  EXPECT_EQ(game.Read(), std::nullopt);
}

TEST_F(WireTest, AnUnreadableMessageDropsTheConnectionAndWhatFollowsIt) {
  // The first isn't JSON, the second has text for its type, and the third announces a size that
  // isn't a number.
  for (const std::string bad : {"<html>", R"({"Type":"0"})", R"({"Type":1,"ID":3,"TapID":"9x"})"}) {
    Peer game = Welcome();
    online::LoadYun();
    game.Write(bad + R"(-ok-{"Type":0,"ID":99}-ok-)");
    ASSERT_TRUE(ComesToSee(kLost)) << bad;
    ExpectOfflineAndPlaying();
    // The good message behind the bad one carried player number 99. It arrived in the same write
    // and must be dropped with the connection.
    EXPECT_EQ(core::Game().PlayerID, 7);
    Tap("Define/Define");
    Frames(3);
    // One loss gives one question; after it is closed it must not come back.
    EXPECT_FALSE(Sees(kLost));
  }
}

}  // namespace
