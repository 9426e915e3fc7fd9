/*
 * Sends close requests to the running game and checks whether it quits at once or first asks about
 * unsaved progress. Changes are made through the interface or directly on the game state, and
 * saves through the game's hooks. After a test has quit, Restart or Launch brings up a new run
 * before the next request. The quit question and the game's own question live on separate
 * canvases, which the tap paths tell apart.
 */
#include "app/closing.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "core/manage.h"
#include "core/ui/confirm_dialog.h"
#include "model/state.h"
#include "online/save/save.h"
#include "support/game_test.h"

namespace app {
namespace {

constexpr std::string_view kQuestion = "自上次回到庄园以来的进度尚未保存";

class Closing : public support::GameTest {
 protected:
  // Reads the engine's flag, which stays false while the question is waiting for an answer.
  bool Quits() const { return app().engine().quitting(); }
  void CloseTheWindow() { app().engine().RequestClose(); }
};

TEST_F(Closing, AsksOnlyWhileProgressSinceTheLastSaveWouldBeLost) {
  // The last hour of the day: the next one begins a day, with new weather.
  core::Game().MapHour = core::kHoursPerDay - 1;
  // A copy, since the game's own list is what the new day changes.
  const std::vector<core::Weather> weather = core::Game().MapWeatherList;
  Seconds(3 * 60);
  // The clock started at the last hour, so a small number proves that it has wrapped round.
  ASSERT_LE(core::Game().MapHour, 3) << "the day has turned";
  ASSERT_NE(core::Game().MapWeatherList, weather) << "the new day has the same weather";
  CloseTheWindow();
  EXPECT_FALSE(Sees(kQuestion)) << "hours pass, and the weather changes, by themselves";
  EXPECT_TRUE(Quits());

  Restart();
  for (int grade = 0; grade < 5; ++grade) core::Consumable(grade).SetValue(1);
  const std::size_t before = model::State().SoloRoleList.size();
  Tap("Pub");
  Tap("Function");
  Tap("Offer0");
  Tap("Expel");
  Tap("Define/Define");
  // Makes sure that the taps really changed the game; otherwise the missing question would be
  // blamed on the wrong thing.
  ASSERT_EQ(model::State().SoloRoleList.size(), before + 1);
  CloseTheWindow();
  EXPECT_TRUE(Sees(kQuestion));
  EXPECT_FALSE(Quits());
  Tap("QuitCanvas/Define/Cancel");
  EXPECT_FALSE(Sees(kQuestion));
  EXPECT_FALSE(Quits());

  core::GameHooks().Save();
  CloseTheWindow();
  EXPECT_FALSE(Sees(kQuestion));
  EXPECT_TRUE(Quits());
}

TEST_F(Closing, QuitsFromTheQuestionAndLeavesTheGamesOwnQuestionAsItWas) {
  bool answered = false;
  core::DeFine([&answered] { answered = true; }, "门外有人求见");
  // Unsaved gold, without which the close request would quit instead of asking.
  core::Game().ChangeGlod(10);
  CloseTheWindow();
  Tap("QuitCanvas/Define/Cancel");
  // Cancelling the quit must leave the earlier question on screen with its callback intact, which
  // the next tap proves.
  EXPECT_TRUE(Sees("门外有人求见"));
  Tap("DefineCanvas/Define/Define");
  EXPECT_TRUE(answered);

  // The gold is still unsaved, so a second request asks again, and this time OK quits.
  CloseTheWindow();
  Tap("QuitCanvas/Define/Define");
  EXPECT_TRUE(Quits());
}

TEST_F(Closing, AsksAfterALoadOnceTheGameHasChanged) {
  core::Game().ChangeGlod(10);
  core::GameHooks().Save();
  const int gold = core::Game().Glod;
  Restart();
  // Equal gold shows that the save was read and that a fresh game was not started.
  ASSERT_EQ(core::Game().Glod, gold) << "the save is loaded";
  EXPECT_FALSE(online::HasUnsavedProgress()) << "nothing has happened since the load";
  core::Game().ChangeGlod(10);
  CloseTheWindow();
  EXPECT_TRUE(Sees(kQuestion));
  EXPECT_FALSE(Quits());
}

TEST_F(Closing, ALoadAndTheDayThatItBeginsAreNothingToLose) {
  core::GameHooks().Save();
  // A later date makes the load begin a new day, which alters the state without the player. That
  // must not count as progress.
  options.date = std::chrono::year(2027) / 3 / 1;
  Restart();
  ASSERT_EQ(core::Game().Year, 2027) << "the day has begun";
  CloseTheWindow();
  EXPECT_TRUE(Quits());
}

// Works on a bare launch, as there is no game yet whose progress could be lost.
class ClosingBeforeAGame : public support::LaunchTest {};

TEST_F(ClosingBeforeAGame, QuitsAtOnce) {
  Launch();
  app().engine().RequestClose();
  EXPECT_TRUE(app().engine().quitting()) << "the question of consent";
  Launch();
  LogIn();
  app().engine().RequestClose();
  EXPECT_TRUE(app().engine().quitting()) << "the start panel";
}

}  // namespace
}  // namespace app
