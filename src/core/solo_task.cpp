/*
 * Moves quests through their stages as game events arrive. TickQuests passes an event to the
 * quests in YiJieShouTask; TaskUpData raises the matching counters and, once the goals are met,
 * NextStage either enters another stage or finishes the quest. Take and Finish change State
 * together with the shared list, which holds plain pointers to the quests.
 */
#include "core/solo_task.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/manage.h"
#include "core/ui/tips.h"
#include "engine/random.h"

namespace core {
namespace {

constexpr float kProgressSeconds = 2;

bool HasStage(const TasK& task, int stage) { return stage < std::ssize(task.TaskStageList); }

// The lengths must match too, so ItemValue needs one counter per condition.
bool GoalsReached(const SoloTask& quest) {
  const auto reached = [](int count, const TaskCondition& goal) { return count >= goal.Value; };
  return std::ranges::equal(quest.ItemValue, quest.Stage().TaskConditionList, reached);
}

}  // namespace

void SoloTask::Take() {
  State = QuestState::InProgress;
  auto& taken = Game().YiJieShouTask;
  if (std::ranges::find(taken, this) == taken.end()) taken.push_back(this);
}

void SoloTask::Finish() {
  State = QuestState::Done;
  std::erase(Game().YiJieShouTask, this);
}

void SoloTask::SetStage(int stage) {
  if (!HasStage(*task, stage)) return Finish();
  if (State == QuestState::NotTaken && stage > 0) Take();
  StageNumber = static_cast<std::int16_t>(stage);
  ItemValue.assign(Stage().TaskConditionList.size(), 0);
}

void SoloTask::NextStage() {
  if (!HasStage(*task, StageNumber)) return Finish();
  // A NextStage of 0 means the following stage, so no row can jump back to stage 0. After the last
  // of three stages, 2 + 1 = 3 has no row and SetStage finishes the quest.
  SetStage(Stage().NextStage != 0 ? Stage().NextStage : StageNumber + 1);
}

void SoloTask::TaskUpData(int id, ConditionKind type, int value) {
  if (!HasStage(*task, StageNumber)) return;
  const std::vector<TaskCondition>& conditions = Stage().TaskConditionList;
  ItemValue.resize(conditions.size());
  bool counted = false;
  for (std::size_t index = 0; index < conditions.size(); ++index) {
    const TaskCondition& condition = conditions[index];
    if (condition.TaskType != type || condition.Id != id) continue;
    // The roll is made once per matching condition and call, whatever the value.
    if (type == ConditionKind::Kill && !engine::Chance(condition.Chance)) continue;
    counted = true;
    const int count = ItemValue[index] + value;
    ItemValue[index] = static_cast<std::int16_t>(std::min<int>(count, condition.Value));
    // With a goal of 5, the step from 4 shows 5/5; later events leave the counter at 5 and show no
    // tip.
    if (count <= condition.Value) {
      NewPoint(fmt::format("{} {}/{}", condition.MiaoShu, count, condition.Value),
               kProgressSeconds);
    }
  }
  // This waits until the loop is over, because entering a stage replaces the counters that the
  // loop indexes.
  if (counted && GoalsReached(*this)) NextStage();
}

TaskSave SoloTask::Save() const { return {ItemValue, StageNumber, State}; }

void SoloTask::Load(const TaskSave& save) {
  StageNumber = std::max<std::int16_t>(save.stageNumber, 0);
  if (!HasStage(*task, StageNumber)) return Finish();
  ItemValue = save.itemValue;
  // Fits saved counters to the current table: added conditions start at 0 and surplus counters are
  // dropped.
  ItemValue.resize(Stage().TaskConditionList.size());
  // Unlists the quest first, so that a saved state other than InProgress leaves no entry behind.
  std::erase(Game().YiJieShouTask, this);
  State = save.state;
  if (State == QuestState::InProgress) Take();
}

void TickQuests(int id, ConditionKind type, int value) {
  // A copy, because a quest that finishes leaves the list.
  const std::vector<SoloTask*> quests = Game().YiJieShouTask;
  for (SoloTask* quest : quests) quest->TaskUpData(id, type, value);
}

}  // namespace core
