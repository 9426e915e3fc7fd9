#pragma once

// The rows of quests, daily tasks, visitors and announcements.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace core {

/// What a condition asks for; `Id` names its object.
enum class ConditionKind : std::uint8_t {
  Kill = 0,     ///< Kill an enemy.
  Plot = 1,     ///< Reach a story point on a map.
  Talk = 2,     ///< Talk to a visitor of the council hall.
  Hours = 3,    ///< Let game hours pass.
  Hold = 4,     ///< Hold a raw material.
  Dungeon = 5,  ///< Clear a dungeon.
};

/// A counted goal of a quest stage or a daily task.
struct TaskCondition {
  ConditionKind TaskType{};
  std::int16_t Id = 0;
  std::uint8_t Chance = 0;  ///< The percentage of kills that count.
  std::int16_t Value = 0;   ///< The goal.
  std::string MiaoShu;      ///< Description.
  JSON_FIELDS(TaskType, Id, Chance, Value, MiaoShu)
};

struct TaskStage {
  std::int16_t StageNumber = 0;
  std::string StageName;
  std::string StageMiaoShu;  ///< Description.
  std::vector<TaskCondition> TaskConditionList;
  std::int16_t NextStage = 0;  ///< 0: the following one.
  JSON_FIELDS(StageNumber, StageName, StageMiaoShu, TaskConditionList, NextStage)
};

/// A quest.
struct TasK {
  std::int16_t TaskId = 0;
  std::string TaskName;
  std::string TaskMiaoShu;  ///< Description.
  std::vector<TaskStage> TaskStageList;
  JSON_FIELDS(TaskId, TaskName, TaskMiaoShu, TaskStageList)
};

struct TaskJsonList {
  std::vector<TasK> allTasks;
  JSON_FIELDS(allTasks)
};

struct TaskReward {
  std::uint8_t Type = 0;
  std::int16_t Value = 0;
  JSON_FIELDS(Type, Value)
};

/// A daily task of the notice board.
struct DayTask {
  std::string DayTaskName;
  std::string DayTaskMiaoShu;  ///< Description.
  std::vector<TaskCondition> DayTaskConditionList;
  std::vector<int> DayTaskConditionValueList;  ///< Progress per condition.
  bool WanCheng = false;                       ///< Done today.
  std::vector<TaskReward> DayTaskRewardList;
  JSON_FIELDS(DayTaskName, DayTaskMiaoShu, DayTaskConditionList, DayTaskConditionValueList,
              WanCheng, DayTaskRewardList)
};

struct DayTaskJsonList {
  std::vector<DayTask> allDayTasksFoot;
  std::vector<DayTask> allDayTasksBoss;
  std::vector<DayTask> allDayTasksNomal;
  JSON_FIELDS(allDayTasksFoot, allDayTasksBoss, allDayTasksNomal)
};

/// A visitor of the council hall.
struct SoloNPC {
  std::int16_t NPCId = 0;
  std::string NPCName;
  std::string NPCEnglishName;  ///< The name of its story node.
  JSON_FIELDS(NPCId, NPCName, NPCEnglishName)
};

struct NPCJsonList {
  std::vector<SoloNPC> allNPCs;
  JSON_FIELDS(allNPCs)
};

/// An announcement.
struct GongGaoSave {
  std::string Name;
  std::string Content;
  JSON_FIELDS(Name, Content)
};

struct GongGaoJsonList {
  std::vector<GongGaoSave> allggs;
  JSON_FIELDS(allggs)
};

}  // namespace core
