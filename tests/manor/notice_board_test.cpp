/*
 * Exercises the notice board: which tasks the story stage opens, what a hand-in takes and pays,
 * and how the next task is drawn. Post overwrites one slot of the shared DailyTask list with a
 * made-up task, after which a test taps through the board or calls HandIn directly. The list
 * depends on the date, so the fixture supplies one before starting the game.
 */
#include "core/manage.h"
#include "engine/resources.h"
#include "manor/daily_tasks.h"
#include "model/roster.h"
#include "model/state.h"
#include "support/game_test.h"

namespace manor {
namespace {

using core::ConditionKind;
using namespace std::chrono_literals;

core::Manage& game() { return core::Game(); }

class NoticeBoardTest : public support::GameTest {
 protected:
  void SetUp() override {
    options.date = 2026y / 12 / 18;
    // The date must be set before Start. Stage 27 is then the lowest that the tests expect to show
    // tasks, since 26 leaves the board empty.
    Start();
    core::MainStory().SetStage(27);
  }

  void OpenAt(int stage) {
    // An open building is left first, so that the board is opened anew under the new stage.
    if (CanTap("BackGround/Out")) Tap("BackGround/Out");
    core::MainStory().SetStage(stage);
    Tap("ManorBTN/RiChang");
  }

  static void Post(int slot, std::vector<core::TaskCondition> conditions,
                   std::vector<core::TaskReward> rewards) {
    // Progress runs parallel to the conditions, one zero for each, so both lists must keep the
    // same length.
    const std::vector<int> progress(conditions.size());
    game().DailyTask.at(slot) = {"测试", "", conditions, progress, false, std::move(rewards)};
  }
};

TEST_F(NoticeBoardTest, TheTiersOpenWithTheStory) {
  OpenAt(26);
  EXPECT_TRUE(Sees("布告栏上没有任何内容") && Sees("未发现"));
  OpenAt(46);
  EXPECT_TRUE(Sees("交付") && Sees("1阶精英"));
  EXPECT_FALSE(Sees("2阶普通"));
  OpenAt(47);
  TapText("2阶精英");
  EXPECT_TRUE(Sees(game().DailyTask[4].DayTaskName));
}

TEST_F(NoticeBoardTest, AHandInTakesAllOrNothingAndDrawsTheNextTask) {
  // The first number of a reward picks its kind: here 0 pays 70 spirit power, 1 pays 80 gold, 2
  // gives one of raw item 4, 3 one of consumable 0, 4 adds 9 to MingWang and 6 raises prestige 1
  // to 300.
  Post(2, {{ConditionKind::Hold, 0, 0, 10}, {ConditionKind::Kill, 0, 0, 5, "猎狼"}},
       {{0, 70}, {1, 80}, {2, 4}, {3, 0}, {4, 9}, {6, 1}});
  core::RawItem(0).SetValue(25);
  // The item condition is met with 25 of 10 but the kills stand at 3 of 5. The refused hand-in
  // must leave the 25 untouched, so conditions have to be checked before anything is taken.
  game().DailyTask[2].DayTaskConditionValueList[1] = 3;
  OpenAt(27);
  TapText("1阶精英");
  EXPECT_TRUE(Sees("25/10") && Sees("猎狼　3/5"));
  Tap("Give");
  EXPECT_TRUE(Sees("猎狼不足"));
  EXPECT_EQ(core::RawItem(0).GetValue(), 25);
  EXPECT_EQ(game().Glod, 0);

  game().DailyTask[2].DayTaskConditionValueList[1] = 5;
  Tap("Give");
  EXPECT_EQ(core::RawItem(0).GetValue(), 15);
  EXPECT_EQ(game().Exp, 70);
  EXPECT_EQ(game().Glod, 80);
  EXPECT_EQ(core::RawItem(4).GetValue(), 1);
  EXPECT_EQ(core::Consumable(0).GetValue(), 1);
  EXPECT_EQ(game().MingWang, 9);
  EXPECT_EQ(game().PrestigeList[1].Value, 300);
  EXPECT_FALSE(Sees("猎狼　"));
}

TEST_F(NoticeBoardTest, EachSlotDrawsFromItsOwnList) {
  const auto one = engine::LoadRecord<core::DayTaskJsonList>("DayTasks");
  const auto two = engine::LoadRecord<core::DayTaskJsonList>("DayTasksTwo");
  int slot = 1;
  // The four lists stand in the order of slots 1 to 4, since slot goes up by one per list. A task
  // without conditions can be handed in at once.
  for (const auto& list :
       {one.allDayTasksNomal, one.allDayTasksBoss, two.allDayTasksNomal, two.allDayTasksBoss}) {
    Post(slot, {}, {});
    HandIn(slot);
    const core::DayTask& next = game().DailyTask[slot++];
    EXPECT_EQ(std::ranges::count(list, next.DayTaskName, &core::DayTask::DayTaskName), 1);
    EXPECT_EQ(next.DayTaskConditionValueList, std::vector<int>(next.DayTaskConditionList.size()));
  }
}

TEST_F(NoticeBoardTest, TheFeastIsServedOnceAndSpiritPowerStopsAtItsCap) {
  // Spirit power starts at its cap, so the first hand-in pays the gold alone; the second is
  // refused and the gold stays at 80.
  Post(0, {}, {{0, 70}, {1, 80}, {5, 0}});
  game().Exp = game().ExpCap();
  OpenAt(27);
  Tap("Give");
  EXPECT_TRUE(Sees("经验已达到当前获取上限"));
  Tap("Give");
  EXPECT_TRUE(Sees("该任务已完成，请明日再来"));
  EXPECT_EQ(game().Exp, game().ExpCap());
  EXPECT_EQ(game().Glod, 80);
  EXPECT_EQ(game().NextHuoQu, 50);
}

TEST_F(NoticeBoardTest, AFeastPromisesABetterRecruitForTomorrow) {
  const auto growth = [] {
    const model::SoloRole& role = *model::State().NextRole;
    return std::array{role.StrGrowUp, role.ConGrowUp, role.IntGrowUp, role.DexGrowUp,
                      role.TecGrowUp};
  };
  // Row bonus - 1 holds the gains in the order that growth returns them; omitted entries are zero.
  const std::array<std::array<float, 5>, 6> gains{{{0.2f},
                                                   {0, 0.2f},
                                                   {0, 0, 0.2f},
                                                   {0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                                                   {0, 0, 0, 0.2f},
                                                   {0, 0, 0, 0, 0.2f}}};
  for (std::int16_t bonus = 1; bonus <= 6; ++bonus) {
    // The generator is copied and put back after the plain roll, so HandIn draws the same numbers
    // and the difference is the bonus alone.
    const engine::Random dice = engine::Current().random();
    model::SetNextRole();
    const auto rolled = growth();
    engine::Current().random() = dice;
    // Starting at 20 shows that the 2 found afterwards was written by HandIn.
    model::State().NextRoleNumber = 20;
    Post(0, {}, {{5, bonus}});
    HandIn(0);
    EXPECT_EQ(model::State().NextRoleNumber, 2);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(growth()[i], rolled[i] + gains[bonus - 1][i]);
  }
}

TEST_F(NoticeBoardTest, AGameWithoutADateCanAskForItAgain) {
  options.date.reset();
  Restart();
  OpenAt(27);
  EXPECT_FALSE(Sees("交付"));
  // The machine gets a date after the start without one, so the button has something to fetch; the
  // wait covers the return to the manor.
  machine().date = 2026y / 12 / 18;
  TapText("获取日期");
  ASSERT_TRUE(RunUntil([this] { return CanTap("ManorBTN/RiChang"); }));
  OpenAt(27);
  EXPECT_TRUE(Sees("交付"));
}

TEST_F(NoticeBoardTest, AGameThatNeverAskedForTheDateCanAsk) {
  core::Game().NoTime = false;
  core::Game().DailyTask.clear();
  OpenAt(27);
  EXPECT_TRUE(CanTap("BackGround/Function"));
}

}  // namespace
}  // namespace manor
