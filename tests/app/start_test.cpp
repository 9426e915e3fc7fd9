/*
 * Covers the way from launch to a playable game: consent, loading of tables, the volume file,
 * login and a new game. Tests put files in place before Launch and then act through taps and
 * frames. The account file doubles as the record of consent, so most tests write it, or use a
 * helper that gets past that question, before they look at later steps.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "core/machine.h"
#include "core/manage.h"
#include "engine/graphics.h"
#include "support/game_test.h"

namespace app {
namespace {

class Starting : public support::LaunchTest {
 protected:
  // An empty account file is enough to skip the consent question. A failed write ends just this
  // helper, before Launch.
  void LaunchWithConsent() {
    ASSERT_TRUE(files().Write(core::kAccountFile, ""));
    Launch();
  }
};

TEST_F(Starting, NothingIsLoadedOrWrittenWithoutConsent) {
  Launch();
  Tap("YSZC/BK");
  Tap("Define/Cancel");
  // Gives a loader that had wrongly started time to show itself; the empty BuffList below proves
  // that no table was read.
  Frames(30);
  EXPECT_FALSE(app().engine().quitting());
  Tap("YSZC/BK");
  Tap("Define/Define");
  EXPECT_TRUE(app().engine().quitting());
  EXPECT_TRUE(core::Game().BuffList.empty());
  EXPECT_FALSE(files().Exists(core::kAccountFile));
}

// The second launch goes straight to loading, so consent was remembered. Withdrawing it quits, and
// the launch after that asks again.
TEST_F(Starting, ConsentIsAskedOnceAndCanBeWithdrawn) {
  Start();
  Launch();
  EXPECT_TRUE(Sees("加载中"));
  Frames(30);
  Tap("StarPanle/DontID");
  Tap("Define/Define");
  EXPECT_TRUE(app().engine().quitting());
  Launch();
  EXPECT_TRUE(Sees("隐私政策"));
}

TEST_F(Starting, ABadTableStopsTheLoaderAndIsNamed) {
  // A missing file, broken JSON, and valid JSON with a number where the table's content belongs.
  const std::optional<std::string> contents[] = {std::nullopt, "{", R"({"allSuits": 5})"};
  for (const auto& content : contents) {
    options.prepare = [&](platform::Headless& machine) { machine.texts["Suits"] = content; };
    LaunchWithConsent();
    Frames(40);
    EXPECT_FALSE(app().loaded());
    EXPECT_TRUE(Sees("Suits"));
  }
}

// The fallback is volume 1 with move mode off, and one bad half discards both: "loud-True" loses
// its True and "0.5-maybe" its 0.5. A missing suffix is fine, so "0.25" keeps its volume. A number
// outside the range, such as 7, counts as unreadable.
TEST_F(Starting, AnUnreadableVolumeFileCountsAsMissing) {
  const std::tuple<const char*, float, bool> cases[] = {
      {"0.5-True", 0.5f, true}, {"0.25", 0.25f, false},  {"1E-05-True", 1e-5f, true},
      {"7-False", 1, false},    {"loud-True", 1, false}, {"nan", 1, false},
      {"0.5-maybe", 1, false},  {"", 1, false}};
  for (const auto& [content, volume, move_mode] : cases) {
    ASSERT_TRUE(files().Write(core::kVolumeFile, content));
    LaunchWithConsent();
    EXPECT_EQ(app().engine().volume, volume) << content;
    EXPECT_EQ(core::Game().moveset, move_mode) << content;
  }
}

TEST_F(Starting, ANewGameHasOnlyTheMainStoryAndTheFirstMap) {
  ASSERT_TRUE(files().Write(core::kNicknameFile, "阿岚"));
  Launch();
  LogIn();
  Tap("StarPanle/NewGame");
  Tap("Define/Define");
  Frames(2);
  const core::Manage& game = core::Game();
  EXPECT_TRUE(Sees("阿岚"));
  EXPECT_THAT(game.YiJieShouTask, testing::ElementsAre(&core::MainStory()));
  EXPECT_EQ(std::ranges::count(game.MapOpenList, true), 1);
  EXPECT_EQ(game.MapWeatherList.size(), game.MapList.size());
  for (const core::DayDrop& drop : game.DayDropList) {
    EXPECT_EQ(drop.HaveValue, 99);
    // Pieces of equipment take the world level, while other drops stay at 0.
    EXPECT_EQ(drop.SE.EquipmentLevel, drop.MoreDropList.IsPiece() ? game.WordLevel : 0);
  }
}

TEST_F(Starting, ANewGameAsksBeforeItEndangersASave) {
  // The file need not hold a readable save; its presence must be enough to bring up the question.
  ASSERT_TRUE(files().Write(platform::DataDir::InAccount(kAccount, "file"), "saved"));
  Launch();
  LogIn();
  Tap("StarPanle/NewGame");
  Tap("Define/Cancel");
  EXPECT_FALSE(core::Game().star);
}

TEST_F(Starting, EveryBuildingIsInReachOnceTheRiftHasOpened) {
  Start();
  EXPECT_FALSE(Sees("异界战场"));
  core::Game().LargeBattleByte = 1;
  // One frame lets the manor lay itself out for the opened rift before positions are read.
  Frames(1);
  for (const engine::Node* building : core::Game().MainCanvas->node().At("ManorBTN").Children()) {
    const engine::Vec2 plate = building->At("Plate").CanvasRect().center();
    // Casts at the middle of the name plate. Another building or panel lying over it would be hit
    // instead and fail the test.
    const engine::Node* hit = app().engine().input().RayCast(plate);
    EXPECT_EQ(hit, building) << building->name;
  }
}

}  // namespace
}  // namespace app
