#pragma once

#include <cstdint>
#include <vector>

#include "core/records/quests.h"

namespace core {

enum class QuestState : std::uint8_t { NotTaken = 0, InProgress = 1, Done = 2 };

/// A quest's progress as it is saved.
struct TaskSave {
  std::vector<std::int16_t> itemValue;
  std::int16_t stageNumber = 0;
  QuestState state = QuestState::NotTaken;
  JSON_FIELDS(itemValue, stageNumber, state)
};

/// The player's progress in one quest. Its operations keep `Manage::YiJieShouTask` in step with
/// `State`, so change the state through them.
struct SoloTask {
  const TasK* task = nullptr;
  std::vector<std::int16_t> ItemValue;  ///< A counter per condition of the current stage.
  std::int16_t StageNumber = 0;
  QuestState State = QuestState::NotTaken;

  const TaskStage& Stage() const { return task->TaskStageList.at(StageNumber); }

  /// Takes the quest at its current stage. It is never listed twice.
  void Take();
  void Finish();
  /// Moves to a stage with fresh counters. Any stage but the first takes a quest that is not yet
  /// taken; one past the last finishes it.
  void SetStage(int stage);
  void NextStage();
  /// Counts `value` towards the matching conditions, and moves on when all goals are reached.
  void TaskUpData(int id, ConditionKind type, int value);

  TaskSave Save() const;
  void Load(const TaskSave& save);
};

/// Gives every quest in progress one `TaskUpData`.
void TickQuests(int id, ConditionKind type, int value = 1);

}  // namespace core
