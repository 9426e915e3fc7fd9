/*
 * Checks that the daily tasks and the announcements in the game's tables are complete and, for the
 * tasks, that they can be done. `Explore` gathers the enemies and materials within reach on the
 * maps of a tier, and `Check` then holds each task's conditions and rewards against them. What was
 * explored, the names seen and the next-day bonuses add up over a test, so the order of the calls
 * matters.
 */
#include "manor/daily_tasks.h"

#include "content/content_test.h"
#include "engine/resources.h"

namespace {

using core::ConditionKind;
using manor::RewardKind;

class DailyTasksContent : public ContentTest {
 protected:
  /// Notes what can be killed or gathered on the maps up to `last`, in any weather.
  void Explore(int last) {
    for (const core::Map& map : game().MapList) {
      if (map.MapId > last) continue;
      for (const int team : map.EnemyTeamList) Fight(team);
      for (const core::MapEvent& event : map.MapEventList) {
        // An event with a condition may not be there when the player needs it, so it doesn't count
        // as within reach.
        if (event.Condition != 0) continue;
        using enum core::MapEventKind;
        if (event.Tyte == RawItem) materials_.insert(event.ValueOne);
        if (event.Tyte == Enemy || event.Tyte == Boss) Fight(event.ValueOne);
      }
    }
  }

  void Check(const char* place, const std::vector<core::DayTask>& tasks) {
    EXPECT_FALSE(tasks.empty()) << place;
    for (const core::DayTask& task : tasks) {
      SCOPED_TRACE(fmt::format("{}, {}", place, task.DayTaskName));
      // The names aren't cleared between lists, so a task's name has to be unique across both
      // tiers and all their lists.
      ExpectOwnName("DayTaskName", task.DayTaskName);
      EXPECT_FALSE(task.DayTaskConditionList.empty() || task.DayTaskRewardList.empty());
      for (const core::TaskCondition& condition : task.DayTaskConditionList) Check(condition);
      for (const core::TaskReward& reward : task.DayTaskRewardList) Check(reward);
    }
  }

  static core::DayTaskJsonList Read(const char* name) {
    // Refusing unknown keys makes a misspelt field fail the loading, where it would otherwise be
    // left out silently.
    return engine::LoadRecord<core::DayTaskJsonList>(name, engine::UnknownKeys::kRefuse);
  }

  // Filled by the reward checks of all lists and compared at the end of the test.
  std::set<int> bonuses;

 private:
  void Fight(int id) {
    // `at` throws for a team that isn't in the table, which fails the test instead of reading past
    // the end.
    const core::EnemyTeam& team = game().EnemyTeamList.at(id);
    enemies_.insert(team.EnemyIDList.begin(), team.EnemyIDList.end());
    for (const core::MoeDrop& drop : team.MoreDropList) {
      if (drop.Type == core::DropKind::RawItem) materials_.insert(drop.DropId);
    }
  }

  void Check(const core::TaskCondition& condition) {
    EXPECT_GT(condition.Value, 0) << "Value";
    if (condition.TaskType == ConditionKind::Hold) {
      EXPECT_TRUE(materials_.contains(condition.Id)) << "Id: out of reach " << condition.Id;
    } else if (condition.TaskType == ConditionKind::Kill) {
      // An assertion, so that `EnemyList` below isn't indexed with an id that no explored team
      // has.
      ASSERT_TRUE(enemies_.contains(condition.Id)) << "Id: out of reach " << condition.Id;
      EXPECT_TRUE(condition.MiaoShu.ends_with(game().EnemyList[condition.Id].EnemeyName))
          << "MiaoShu names another enemy";
    } else {
      EXPECT_EQ(condition.TaskType, ConditionKind::Dungeon) << "TaskType";
      // The id is part of the file's name: 3 needs a text `Plot/FuBen3`.
      EXPECT_NO_THROW(engine::LoadText(fmt::format("Plot/FuBen{}", condition.Id))) << "Id";
    }
  }

  void Check(const core::TaskReward& reward) {
    // Relies on the order of the enumerators: a kind after `Reputation` isn't allowed as a reward
    // here.
    EXPECT_LE(manor::KindOf(reward), RewardKind::Reputation) << "Type";
    EXPECT_NO_THROW(ExpectSprite(manor::RewardGoods(reward).sprite)) << "Value: " << reward.Value;
    if (manor::KindOf(reward) == RewardKind::NextDay) bonuses.insert(reward.Value);
  }

  std::set<int> enemies_;
  std::set<int> materials_;
};

TEST_F(DailyTasksContent, EveryTaskCanBeDoneWhenItsTierOpens) {
  constexpr int kLastMapOfTierOne = 8;
  constexpr int kLastMapOfTierTwo = 13;
  // Tier one is checked before the later maps are explored; otherwise a task that needs something
  // from map 9 to 13 would pass.
  Explore(kLastMapOfTierOne);
  const core::DayTaskJsonList one = Read("DayTasks");
  Check("DayTasks.json, allDayTasksFoot", one.allDayTasksFoot);
  Check("DayTasks.json, allDayTasksNomal", one.allDayTasksNomal);
  Check("DayTasks.json, allDayTasksBoss", one.allDayTasksBoss);
  Explore(kLastMapOfTierTwo);
  const core::DayTaskJsonList two = Read("DayTasksTwo");
  Check("DayTasksTwo.json, allDayTasksNomal", two.allDayTasksNomal);
  Check("DayTasksTwo.json, allDayTasksBoss", two.allDayTasksBoss);
  // Equality works both ways: each bonus from 0 to 6 is offered by some task, and no other value
  // appears.
  EXPECT_EQ(bonuses, (std::set{0, 1, 2, 3, 4, 5, 6})) << "the next-day bonuses";
}

TEST_F(DailyTasksContent, EveryAnnouncementHasANameAndAText) {
  const auto table =
      engine::LoadRecord<core::GongGaoJsonList>("GongGaos", engine::UnknownKeys::kRefuse);
  EXPECT_FALSE(table.allggs.empty());
  for (const core::GongGaoSave& news : table.allggs) {
    ExpectOwnName("GongGaos.json, Name", news.Name);
    EXPECT_NE(news.Content, "") << "GongGaos.json, " << news.Name;
  }
}

}  // namespace
