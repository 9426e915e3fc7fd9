/*
 * Draws the notice board's tasks for the stored date, describes them and settles them when they
 * are handed in. DrawDailyTasks fills Game().DailyTask from the resource tables, and HandIn later
 * replaces or marks single entries of that list. Conditions go through GoalsOf, so the text on the
 * board and the check at hand-in judge progress alike. Rewards go through KindOf, whose result
 * decides whether a reward's Value is an amount, an id, a faction index or a bonus number.
 */
#include "manor/daily_tasks.h"

#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

#include "core/manage.h"
#include "core/ui/tips.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "model/roster.h"
#include "model/state.h"

namespace manor {
namespace {

using core::ConditionKind;
using core::DayTask;
using core::Game;

// A reputation reward's Value names the faction, which leaves no room for an amount, so the amount
// is fixed here.
constexpr int kReputationReward = 300;
// RewardLine spells out the resulting total as a literal 150, so a change here needs one there
// too.
constexpr int kExtraEnergeticWins = 50;
constexpr int kOffersPerDay = 3;
constexpr float kPointSeconds = 3;

/// A next-day bonus that brings an SS recruit, and what it adds to each growth rate.
struct RecruitBonus {
  // Completes the sentence that RewardLine begins, so it has to read on from there.
  const char* promise;
  // The zero defaults let an entry name just the rate it raises; PromiseRecruit adds all five
  // regardless.
  float str = 0, con = 0, wis = 0, dex = 0, tec = 0;
};
/// Bonus 0 brings energetic wins instead; these are 1 to 6.
constexpr std::array<RecruitBonus, kNextDayBonusCount - 1> kRecruitBonuses{{
    {.promise = "力量成长会高一点", .str = 0.2f},
    {.promise = "体力成长会高一点", .con = 0.2f},
    {.promise = "智力成长会高一点", .wis = 0.2f},
    {"全部成长都会高一点", 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
    {.promise = "敏捷成长会高一点", .dex = 0.2f},
    {.promise = "技巧成长会高一点", .tec = 0.2f},
}};

// Works on its own copy and gives it one zero per condition. GoalsOf reads both lists by the same
// index, so their lengths must match.
DayTask Unstarted(DayTask task) {
  task.DayTaskConditionValueList.assign(task.DayTaskConditionList.size(), 0);
  return task;
}

/// Two days in three have the first feast; the third takes all of them in turn.
DayTask TodaysFeast() {
  const auto feasts = engine::LoadRecord<core::DayTaskJsonList>("DayTasks").allDayTasksFoot;
  if (feasts.empty()) throw engine::ResourceError("DayTasks", "there is no feast");
  // Used only to pick an entry, so it need not be a true day count. Year 1, month 2, day 4 gives
  // 366 + 62 + 4 = 432, which divides by 3; with five feasts the index is 144 % 5 = 4. The day
  // before gives 431 and therefore feast 0.
  const int day = Game().Year * 366 + Game().Month * 31 + Game().Day;
  return Unstarted(feasts.at(day % 3 == 0 ? day / 3 % std::ssize(feasts) : 0));
}

/// A random task for a slot after the feast's: each tier has a normal one, then an elite one.
DayTask NewDayTask(int slot) {
  const char* name = slot < kFirstTierSlots ? "DayTasks" : "DayTasksTwo";
  const auto table = engine::LoadRecord<core::DayTaskJsonList>(name);
  // Slots 1 and 3 are odd and take the normal list; slots 2 and 4 take the elite one.
  const auto& choices = slot % 2 == 0 ? table.allDayTasksBoss : table.allDayTasksNomal;
  if (choices.empty()) throw engine::ResourceError(name, "a list of tasks is empty");
  return Unstarted(engine::RandomEntry(choices));
}

// One checkable condition, reduced to a name and two numbers.
struct Goal {
  std::string name;
  int progress = 0;
  int needed = 0;

  bool reached() const { return progress >= needed; }
};

/// The conditions that the board knows how to check.
std::vector<Goal> GoalsOf(const DayTask& task) {
  std::vector<Goal> goals;
  for (std::size_t index = 0; index < task.DayTaskConditionList.size(); ++index) {
    const core::TaskCondition& condition = task.DayTaskConditionList[index];
    // Progress is the stock held right now, so it can fall again when the material is spent
    // elsewhere.
    if (condition.TaskType == ConditionKind::Hold) {
      const core::Item& item = core::RawItem(condition.Id);
      goals.push_back({item.ItemName, item.GetValue(), condition.Value});
    } else if (condition.TaskType == ConditionKind::Kill ||
               condition.TaskType == ConditionKind::Dungeon) {
      // These counts come from the task's own progress list. Any other kind of condition yields no
      // goal, so it neither shows up nor holds back a hand-in.
      goals.push_back(
          {condition.MiaoShu, task.DayTaskConditionValueList.at(index), condition.Value});
    }
  }
  return goals;
}

// An unmet goal is plain, a met one is green, and a met one of a finished task is left out.
std::string GoalLine(const Goal& goal, bool task_done) {
  const std::string line = fmt::format("{0}　{1}/{2}", goal.name, goal.progress, goal.needed);
  if (!goal.reached()) return "\n　　" + line;
  return task_done ? "" : fmt::format("\n　　<color=green>{}</color>", line);
}

/// "金币x300".
std::string AmountText(const core::TaskReward& reward) {
  const core::Goods goods = RewardGoods(reward);
  return fmt::format("{}x{}", goods.name, goods.held);
}

std::string RewardLine(const core::TaskReward& reward) {
  if (KindOf(reward) != RewardKind::NextDay) return "\n　　  " + AmountText(reward);
  if (reward.Value == 0) return "\n　　第二天的精力充沛次数提升至150次";
  // Bonus 1 is entry 0 of the table; a number above 6 makes at() throw.
  return fmt::format("\n　　第二天必定刷新一个SS追随者，且该追随者的{}",
                     kRecruitBonuses.at(reward.Value - 1).promise);
}

void PromiseRecruit(const RecruitBonus& bonus) {
  // Brings the number into 0 to 2 before SetNextRole runs; 4 becomes 1, for example.
  model::State().NextRoleNumber %= kOffersPerDay;
  model::SetNextRole();
  model::SoloRole& recruit = *model::State().NextRole;
  recruit.StrGrowUp += bonus.str;
  recruit.ConGrowUp += bonus.con;
  recruit.IntGrowUp += bonus.wis;
  recruit.DexGrowUp += bonus.dex;
  recruit.TecGrowUp += bonus.tec;
  // Comes after all five rates have been raised, so that it works with the new ones.
  recruit.UpData();
}

void GrantNextDayBonus(int bonus) {
  if (bonus != 0) return PromiseRecruit(kRecruitBonuses.at(bonus - 1));
  // Assigned, not added, so repeated bonuses do not pile up.
  Game().NextHuoQu = kExtraEnergeticWins;
}

// Cases that break share the tip at the end; a full spirit pool and a next-day bonus return
// without it.
void Grant(const core::TaskReward& reward) {
  switch (KindOf(reward)) {
    case RewardKind::Spirit:
      // Only a pool that is already full turns the reward away. The hand-in still goes through,
      // and that reward is lost.
      if (Game().Exp >= Game().ExpCap()) {
        return core::NewPoint("经验已达到当前获取上限，请尽快使用", kPointSeconds);
      }
      Game().ChangeExp(reward.Value);
      break;
    case RewardKind::Gold:
      Game().ChangeGlod(reward.Value);
      break;
    case RewardKind::RawItem:
      core::RawItem(reward.Value).Change(1);
      break;
    case RewardKind::Consumable:
      core::Consumable(reward.Value).Change(1);
      break;
    case RewardKind::Fame:
      Game().ChangeMingWang(reward.Value);
      break;
    case RewardKind::NextDay:
      return GrantNextDayBonus(reward.Value);
    case RewardKind::Reputation:
      Game().PrestigeList.at(reward.Value).ChangeValue(kReputationReward);
      break;
  }
  core::NewPoint("获得　" + AmountText(reward), kPointSeconds);
}

}  // namespace

void DrawDailyTasks() {
  // Built aside and moved in at the end, so a ResourceError leaves the previous tasks in place.
  std::vector<DayTask> tasks{TodaysFeast()};
  for (int slot = kFeastSlot + 1; slot < kDailySlots; ++slot) tasks.push_back(NewDayTask(slot));
  Game().DailyTask = std::move(tasks);
}

std::string DayTaskText(const DayTask& task) {
  std::string text = task.DayTaskMiaoShu + "\n";
  for (const Goal& goal : GoalsOf(task)) text += GoalLine(goal, task.WanCheng);
  text += "\n\n奖励：";
  for (const core::TaskReward& reward : task.DayTaskRewardList) text += RewardLine(reward);
  return text;
}

// For spirit, gold and fame the amount is Value; for items Value is the id and the amount is 1.
// Grant hands out by the same reading, so the two switches must change together.
core::Goods RewardGoods(const core::TaskReward& reward) {
  const auto amount = [](core::Goods goods, int count) {
    goods.held = count;
    return goods;
  };
  switch (KindOf(reward)) {
    case RewardKind::Spirit:
      return amount(core::GoodsOf(core::Resource::Spirit), reward.Value);
    case RewardKind::Gold:
      return amount(core::GoodsOf(core::Resource::Gold), reward.Value);
    case RewardKind::RawItem:
      return amount(core::GoodsOf(core::ItemKind::Raw, reward.Value), 1);
    case RewardKind::Consumable:
      return amount(core::GoodsOf(core::ItemKind::Consumable, reward.Value), 1);
    case RewardKind::Fame:
      return amount(core::GoodsOf(core::Resource::Fame), reward.Value);
    case RewardKind::Reputation: {
      const core::Prestige& faction = Game().PrestigeList.at(reward.Value);
      return {faction.Name + "声望", "Plot/SW", faction.MiaoShu, kReputationReward};
    }
    case RewardKind::NextDay:
      break;
  }
  // Stands for every next-day bonus alike; RewardLine tells them apart.
  return {"大餐的效果", "Manor/Feast", "在第二天生效。", 1};
}

void HandIn(int slot) {
  DayTask& task = Game().DailyTask.at(slot);
  if (task.WanCheng) return core::NewTip("该任务已完成，请明日再来");
  // All goals are checked before anything is taken, so a refusal leaves the stock untouched.
  for (const Goal& goal : GoalsOf(task)) {
    if (!goal.reached()) return core::NewTip(goal.name + "不足");
  }
  // Only held materials are paid; kills and dungeon runs have nothing to give up.
  for (const core::TaskCondition& condition : task.DayTaskConditionList) {
    if (condition.TaskType == ConditionKind::Hold) {
      core::RawItem(condition.Id).Change(-condition.Value);
    }
  }
  for (const core::TaskReward& reward : task.DayTaskRewardList) Grant(reward);
  // Settling waits until the rewards are granted, because the loop above reads them from the very
  // task that is replaced here. The feast stays, marked as done, and so refuses a second hand-in.
  if (slot == kFeastSlot) {
    task.WanCheng = true;
  } else {
    task = NewDayTask(slot);
  }
}

}  // namespace manor
