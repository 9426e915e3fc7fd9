/*
 * Pins down the limits of what a player holds: items, standings, resources, prices, achievements
 * and roles. Plain records are tested by themselves, while the Holdings tests work on the shared
 * game state and, for resources, on the labels drawn from it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/goods.h"
#include "core/ids.h"
#include "core/manage.h"
#include "engine/graphics.h"
#include "engine/text.h"
#include "support/game_test.h"

namespace core {
namespace {

using testing::ElementsAre;

// A change that would go below zero is refused whole, while one above the cap is cut down to it.
// The sum with the largest int doesn't fit into an int, so it has to be limited before it can
// overflow.
TEST(Item, RefusesToGoBelowZeroAndStopsAtTheCap) {
  Item item;
  item.SetValue(3);
  EXPECT_FALSE(item.Change(-4));
  EXPECT_EQ(item.GetValue(), 3);
  EXPECT_TRUE(item.Change(-3));
  item.SetValue(499'990);
  EXPECT_TRUE(item.Change(std::numeric_limits<int>::max()));
  EXPECT_EQ(item.GetValue(), 500'000);
}

TEST(Prestige, ShowsProgressInsideItsStanding) {
  // Progress counts from the start of a standing, which is the sum of the spans before it. The
  // third begins at 3000 + 6000, so 20,999 shows 11,999. The last one has no next step and stays
  // full.
  const std::tuple<int, int, const char*> cases[] = {{2999, 0, "2999/3000 中立"},
                                                     {3000, 1, "0/6000 友善"},
                                                     {20'999, 2, "11999/12000 尊敬"},
                                                     {21'000, 3, "0/21000 崇敬"},
                                                     {70'000, 4, "3000/3000 崇拜"}};
  for (const auto& [gain, standing, text] : cases) {
    Prestige prestige;
    prestige.ChangeValue(gain);
    EXPECT_EQ(prestige.GetNeed(), standing);
    EXPECT_EQ(prestige.GetLevel(), text);
  }
}

TEST(Amounts, AreAbbreviated) {
  // Digits are cut off, not rounded: 9,999,999 stays 9999K. The last amount is too large for an
  // int.
  const std::pair<std::int64_t, const char*> cases[] = {
      {-20, "-20"},         {9999, "9999"},      {10'000, "10K"},
      {9'999'999, "9999K"}, {10'000'000, "10M"}, {2'500'000'000, "2500M"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(XianShiHuoBi(amount), text);
}

using Holdings = support::GameTest;

TEST_F(Holdings, ResourcesKeepTheirBoundsAndShowInTheManor) {
  Manage& game = core::Game();
  // Money may go into debt, while MingWang stops at 0.
  game.ChangeGlod(-20);
  game.ChangeMingWang(-50);
  game.ChangeExp(-1);
  game.ChangeExp(12'345);
  game.ChangeYiJieQiXi(15'090);
  game.Wood = std::numeric_limits<int>::max();
  // An overflow would turn the wood negative; the label below shows that it doesn't.
  game.ChangeWood(1);
  Frames(1);
  const auto label = [&](const std::string& name) {
    return game.MainCanvas->node().At<engine::Text>("ManorData/" + name + "/Text").text;
  };
  EXPECT_EQ(label("Glod"), "-20");
  EXPECT_EQ(label("MingWang"), "0");
  EXPECT_EQ(label("Exp"), "12K");
  EXPECT_EQ(label("Wood"), "2147M");
  EXPECT_EQ(game.YiJieQiXi, 15'000);
  EXPECT_EQ(game.ExpCap(), 85'360);
}

TEST_F(Holdings, APriceIsPaidWholeOrNotAtAll) {
  // Item 0 stands in the price twice and needs 3 in all. Paid double that is 6 of the 5 held,
  // although each line alone (4 and 2) would pass, so the lines must be added up before anything
  // is taken.
  const UseRawItem price[] = {{ids::kGold, 10}, {ids::kIron, 2}, {0, 2}, {0, 1}};
  core::Game().Glod = 25;
  core::Game().Iron = 4;
  RawItem(0).SetValue(5);
  EXPECT_FALSE(Pay(price, 2));
  EXPECT_EQ(core::Game().Glod, 25);
  EXPECT_TRUE(Pay(price));
  EXPECT_THAT((std::array{core::Game().Glod, core::Game().Iron, RawItem(0).GetValue()}),
              ElementsAre(15, 2, 2));
}

TEST_F(Holdings, AnAchievementKeepsItsFirstKnownDateAndShunsCheaters) {
  Manage& game = core::Game();
  Collection row;
  game.zuobi = true;
  row.SetHave();
  EXPECT_FALSE(row.Have);

  game.zuobi = false;
  // Without a known time the achievement is granted but its year stays 0. A later call fills the
  // year in, and after that it no longer changes.
  game.NoTime = true;
  game.Year = 2026;
  row.SetHave();
  EXPECT_TRUE(row.Have);
  EXPECT_EQ(row.Year, 0);

  game.NoTime = false;
  row.SetHave();
  game.Year = 2027;
  row.SetHave();
  EXPECT_EQ(row.Year, 2026);
}

TEST_F(Holdings, RolesAreSortedByType) {
  // Role 1 leaves out its type and counts as 0, a normal role. Role 2 is of type 3 and appears in
  // RoleList alone.
  machine().texts["Roles"] = R"({"allRoles": [{"ID": 0, "RoleType": 2}, {"ID": 1},
                                 {"ID": 2, "RoleType": 3}, {"ID": 3, "RoleType": 1}]})";
  RoleJsonLoad();
  const auto has_id = [](int id) { return ElementsAre(testing::Field(&Role::ID, id)); };
  EXPECT_EQ(core::Game().RoleList.size(), 4u);
  EXPECT_THAT(core::Game().NomalRoleList, has_id(1));
  EXPECT_THAT(core::Game().RareRoleList, has_id(3));
  EXPECT_THAT(core::Game().NoRoleList, has_id(0));
}

}  // namespace
}  // namespace core
