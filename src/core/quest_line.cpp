#include "core/quest_line.h"

#include <fmt/core.h>

#include "core/manage.h"
#include "core/ui/theme.h"
#include "engine/markup.h"

namespace core {
namespace {

/// What to do next: the stage's first open goal, or else the first paragraph of its directions.
std::string NextGoal(const SoloTask& quest) {
  const TaskStage& stage = quest.Stage();
  const TaskCondition* talk = nullptr;
  for (std::size_t i = 0; i < stage.TaskConditionList.size(); ++i) {
    const TaskCondition& goal = stage.TaskConditionList[i];
    const bool held = goal.TaskType == ConditionKind::Hold;
    const int progress = held ? RawItem(goal.Id).GetValue() : quest.ItemValue.at(i);
    if (goal.TaskType == ConditionKind::Talk) {
      if (!talk) talk = &goal;
    } else if (progress < goal.Value) {
      return fmt::format("{} {}/{}", goal.MiaoShu, progress, goal.Value);
    }
  }
  return talk ? talk->MiaoShu : stage.StageMiaoShu.substr(0, stage.StageMiaoShu.find('\n'));
}

}  // namespace

std::string QuestLine(const SoloTask& quest) {
  return engine::Colored(quest.Stage().StageName, ui::kGold) + "　" + NextGoal(quest);
}

}  // namespace core
