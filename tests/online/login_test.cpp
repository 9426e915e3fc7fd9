/*
 * Plays the start of the game up to the offer of an account, then accepts, declines or has the
 * platform refuse it. The fake account service is told beforehand how to answer the next startup
 * or login, so that call must precede the tap. Results are checked in two places that should
 * agree: the account held in memory and the encrypted file that the next launch reads.
 */
#include "app/app.h"
#include "core/hooks.h"
#include "core/machine.h"
#include "core/manage.h"
#include "platform/cipher.h"
#include "support/game_test.h"

namespace online {
namespace {

class Login : public support::LaunchTest {
 protected:
  /// Runs up to the offer of an account.
  void SetUp() override {
    Launch();
    Tap("YSZC/TY");
    Tap("Define/Define");
    Frames(30);
  }

  void TapAndWait(std::string_view button) {
    Tap(button);
    Frames(8);
  }

  // Needs the account file to exist: value() throws otherwise. Where no file is expected, test
  // with Exists instead.
  bool FileRemembersAccount() const {
    const std::string file = files().Read(core::kAccountFile).value();
    return platform::Decrypt(file, options.settings.save_key).value().find(kAccount) !=
           std::string::npos;
  }
};

TEST_F(Login, AnAcceptedAccountIsRememberedAndLoggedInSilently) {
  TapAndWait("Accept");
  EXPECT_TRUE(FileRemembersAccount());
  // Launches without the taps of SetUp, because no offer should appear this time.
  Launch();
  Frames(30);
  EXPECT_EQ(core::Game().TapID, kAccount);
  EXPECT_EQ(core::Game().SaveTapID, kAccount);
  EXPECT_FALSE(Sees("登录账号"));
}

TEST_F(Login, AfterACancelNothingLoadsAndTheButtonAsksAgain) {
  TapAndWait("Decline");
  Tap("StarPanle/LoadGame");
  EXPECT_TRUE(Sees("请登录后进行该操作"));
  EXPECT_FALSE(core::Game().star);
  TapAndWait("TapLoginBTN");
  TapAndWait("Accept");
  EXPECT_EQ(core::Game().SaveTapID, kAccount);
}

TEST_F(Login, AGameBegunWithoutAnAccountCanBeContinued) {
  TapAndWait("Decline");
  TapAndWait("StarPanle/NewGame");
  core::Game().Glod = 321;
  core::GameHooks().Save();

  // Starts the game afresh, so the gold can come only from the save.
  SetUp();
  TapAndWait("Decline");
  TapAndWait("StarPanle/Loading");
  EXPECT_EQ(core::Game().Glod, 321);
}

TEST_F(Login, EveryRefusalClearsTheAccount) {
  const std::pair<int, const char*> refusals[] = {{1000, "退出认证"},
                                                  {1001, "点击切换账号按钮"},
                                                  {1030, "未成年玩家当前无法进行游戏"},
                                                  {9002, "请重新认证"},
                                                  {1050, "未成年玩家当前无法进行游戏"}};
  for (const auto& [code, text] : refusals) {
    machine().account().AnswerNextStartup(code);
    TapAndWait("Accept");
    EXPECT_TRUE(Sees(text)) << code;
    // Joins both names, so that one check fails if either is left.
    EXPECT_EQ(core::Game().TapID + core::Game().SaveTapID, "") << code;
    EXPECT_FALSE(FileRemembersAccount());
    // Brings the offer back for the next round, which begins by accepting it.
    TapAndWait("TapLoginBTN");
  }
}

TEST_F(Login, AnUnknownCodeChangesNothing) {
  machine().account().AnswerNextStartup(2000);
  TapAndWait("Accept");
  EXPECT_TRUE(Sees("您的ID为：tester"));
  EXPECT_FALSE(files().Exists(core::kAccountFile));
  // The unusual code was set for one startup; this second attempt gets the ordinary answer.
  TapAndWait("TapLoginBTN");
  EXPECT_TRUE(FileRemembersAccount());
}

TEST_F(Login, AFailedLoginStillFindsTheAccountThatThePlatformHolds) {
  // The refusal clears the account in the game while the platform stays logged in, which is the
  // state the failed login below has to start from.
  machine().account().AnswerNextStartup(1000);
  TapAndWait("Accept");
  machine().account().FailNextLogin({1, "no network"});
  TapAndWait("TapLoginBTN");
  EXPECT_EQ(core::Game().TapID, kAccount);
}

TEST_F(Login, LoggingOutForgetsTheAccountAndQuits) {
  TapAndWait("Accept");
  Tap("StarPanle/BackID");
  EXPECT_FALSE(FileRemembersAccount());
  EXPECT_TRUE(app().engine().quitting());
}

}  // namespace
}  // namespace online
