/*
 * Runs two small quests from a made-up table through taking, ticking, finishing and loading. Ticks
 * come from TickQuests directly or from the clock, and the tests watch a quest's stage and counts
 * along with YiJieShouTask, the list of quests in progress.
 */
#include <gmock/gmock.h>

#include "core/manage.h"
#include "support/game_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Quests : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Stages count from 0. The first quest has one stage, which a single hour fulfils. In the
    // second, stage 1 names 3 as its NextStage and so skips stage 2, whose kill has Chance 0.
    machine().texts["Tasks"] = R"({"allTasks": [
      {"TaskStageList": [{"TaskConditionList": [{"TaskType": 3, "Value": 1}]}]},
      {"TaskStageList": [
        {"TaskConditionList": [{"TaskType": 3, "Value": 2}]},
        {"NextStage": 3, "TaskConditionList": [
          {"TaskType": 0, "Id": 7, "Chance": 100, "Value": 4, "MiaoShu": "狼皮"},
          {"TaskType": 5, "Id": 2, "Value": 1}]},
        {"TaskConditionList": [{"TaskType": 0, "Id": 7, "Chance": 0, "Value": 1}]},
        {}]}]})";
    TaskJsonLoad();
  }
};

TEST_F(Quests, StagesTakeAndFinishAQuest) {
  SoloTask& quest = Quest(1);
  EXPECT_EQ(quest.State, QuestState::NotTaken);
  quest.SetStage(1);
  // The quest is already in the list by now; taking it again must not add it twice.
  quest.Take();
  EXPECT_THAT(core::Game().YiJieShouTask, ElementsAre(&quest));
  // Four stages end at number 3, so this one doesn't exist and the quest stays where it is.
  quest.SetStage(4);
  EXPECT_EQ(quest.StageNumber, 1);
  quest.SetStage(2);
  EXPECT_EQ(quest.State, QuestState::Done);
  EXPECT_THAT(core::Game().YiJieShouTask, IsEmpty());
}

TEST_F(Quests, AStageEndsWhenAllItsGoalsAreReached) {
  SoloTask& quest = Quest(1);
  quest.SetStage(1);
  TickQuests(8, ConditionKind::Kill);
  TickQuests(7, ConditionKind::Kill, 3);
  EXPECT_TRUE(Sees("狼皮 3/4"));
  TickQuests(7, ConditionKind::Kill, 5);
  // 3 and 5 make 8, but a count stops at its goal of 4. The stage still waits for the dungeon.
  EXPECT_THAT(quest.ItemValue, ElementsAre(4, 0));
  EXPECT_EQ(core::Game().PointOutList->ChildCount(), 1);
  TickQuests(2, ConditionKind::Dungeon);
  EXPECT_EQ(quest.StageNumber, 3);
}

TEST_F(Quests, AKillWithNoChanceNeverCounts) {
  Quest(1).SetStage(2);
  for (int kill = 0; kill < 300; ++kill) TickQuests(7, ConditionKind::Kill);
  EXPECT_EQ(Quest(1).StageNumber, 2);
}

TEST_F(Quests, OneThatFinishesOnTheHourCostsNoOtherItsTick) {
  Quest(0).Take();
  Quest(1).Take();
  // The first quest leaves the list while the hour is being handed out, which must not make the
  // loop pass over the second.
  AdvanceClock(61);
  EXPECT_THAT(core::Game().YiJieShouTask, ElementsAre(&Quest(1)));
  EXPECT_THAT(Quest(1).ItemValue, ElementsAre(1));
}

TEST_F(Quests, ASaveIsFittedToTheTable) {
  // Saved counts are fitted to the stage's goals: missing ones become 0, surplus ones are dropped,
  // and a stage past the end means that the quest is done.
  Quest(1).Load({{3}, 1, QuestState::InProgress});
  EXPECT_THAT(Quest(1).ItemValue, ElementsAre(3, 0));
  Quest(1).Load({{1, 9, 9}, 0, QuestState::InProgress});
  EXPECT_THAT(Quest(1).Save().itemValue, ElementsAre(1));
  Quest(0).Load({{}, 5, QuestState::InProgress});
  EXPECT_EQ(Quest(0).State, QuestState::Done);
  EXPECT_THAT(core::Game().YiJieShouTask, ElementsAre(&Quest(1)));
}

}  // namespace
}  // namespace core
