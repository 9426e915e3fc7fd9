#include "playthrough/journal.h"

#include <fmt/core.h>

#include "battle/state.h"
#include "core/manage.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

std::string Clock(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string Levels() {
  std::string levels;
  for (const model::RolePtr& member : Party()) levels += fmt::format("{:3}", member->Level);
  return levels;
}

int ProgressOf(const core::SoloTask& quest) {
  if (quest.State == core::QuestState::NotTaken) return -1;
  if (quest.State == core::QuestState::InProgress) return quest.StageNumber;
  return static_cast<int>(quest.task->TaskStageList.size());
}

}  // namespace

void Journal::Update() {
  const std::vector<core::SoloTask>& quests = core::Game().SoloTaskList;
  stages_.resize(quests.size(), -1);
  while (stage_ < ProgressOf(core::MainStory())) CloseStage();
  for (std::size_t id = 0; id < quests.size(); ++id) {
    const int progress = ProgressOf(quests[id]);
    if (std::exchange(stages_[id], progress) == progress) continue;
    progressed_at_ = hands_.seconds();
    if (quests[id].State != core::QuestState::Done) continue;
    fmt::print("{}  quest {} is done: {}\n", Clock(progressed_at_), id, quests[id].task->TaskName);
  }
}

void Journal::CloseStage() {
  const double now = hands_.seconds();
  const double took = now - std::exchange(stage_began_, now);
  fmt::print("{}  stage {:2}  {:4.1f} min  levels{:12}  wipes {}  {}\n", Clock(now), stage_,
             took / 60, Levels(), std::exchange(stage_wipes_, 0),
             core::MainStory().task->TaskStageList.at(stage_).StageName);
  if (took > longest_seconds_) {
    longest_seconds_ = took;
    longest_stage_ = stage_;
  }
  ++stage_;
}

void Journal::CountBattle(double seconds) {
  if (battles_++ == 0) first_battle_at_ = hands_.seconds() - seconds;
  const bool wiped_out = Party().empty();
  stage_wipes_ += wiped_out;
  wipes_ += wiped_out;
  const core::EnemyTeam& team = battle::State().FightEnemyTeam;
  Remark(fmt::format("{} team {} {} in {:.0f} s", wiped_out ? "lost to" : "fought",
                     team.EnemyTeamId, core::Game().EnemyList.at(team.EnemyIDList.at(0)).EnemeyName,
                     seconds));
}

void Journal::Remark(std::string_view text) const {
  if (!verbose_) return;
  const core::Manage& game = core::Game();
  fmt::print("{}      {} (levels{}, life {:.0f}%, spirit {}, gold {})\n", Clock(hands_.seconds()),
             text, Levels(), PartyHealth() * 100, game.Exp, game.Glod);
}

void Journal::PrintSummary() const {
  fmt::print("{} battles, the first after {}\n", battles_, Clock(first_battle_at_));
  fmt::print("longest stage: {} with {:.1f} min; {} wipes; {} restarts\n", longest_stage_,
             longest_seconds_ / 60, wipes_, restarts_);
  fmt::print("finished in {:.1f} hours\n", hands_.seconds() / 3600);
}

}  // namespace playthrough
