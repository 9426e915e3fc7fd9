/*
 * Turns changes in the game's state into printed lines and running totals. Update compares each
 * quest with the progress it stored last time, so it has to be called repeatedly to time stages
 * well. CountBattle has to follow each battle while battle::State() still describes the enemy
 * team. PrintSummary reads the collected totals and changes nothing.
 */
#include "playthrough/journal.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/state.h"
#include "core/manage.h"
#include "engine/numeric.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

std::string Clock(double seconds) {
  // Fractions are cut off: 3725.9 seconds print as 1:02:05.
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string Levels() {
  std::string levels;
  for (const model::RolePtr& member : Party()) levels += fmt::format("{:3}", member->Level);
  return levels;
}

// Gives progress as one number that grows: for a quest of five stages, -1 before it is taken, 0 to
// 4 on the way and 5 once done. The final value lets Update close the last stage too.
int ProgressOf(const core::SoloTask& quest) {
  if (quest.State == core::QuestState::NotTaken) return -1;
  if (quest.State == core::QuestState::InProgress) return quest.StageNumber;
  return static_cast<int>(quest.task->TaskStageList.size());
}

/// Whether the team roams the map at random, neither elite nor boss.
bool RoamsOn(const core::Map& map, int team) {
  return std::ranges::any_of(map.MapEventList, [&](const core::MapEvent& event) {
    if (event.Tyte != core::MapEventKind::Enemy || event.JY) return false;
    return event.ValueOne == team ||
           (event.ValueOne == 0 &&
            std::ranges::find(map.EnemyTeamList, team) != map.EnemyTeamList.end());
  });
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; 10, 20, 30
// and 40 give 25.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void Journal::Update() {
  const std::vector<core::SoloTask>& quests = core::Game().SoloTaskList;
  // New entries start at -1, the value of a quest not yet taken, so they don't count as progress
  // by themselves.
  stages_.resize(quests.size(), -1);
  while (stage_ < ProgressOf(core::MainStory())) CloseStage();
  if (battles_ > 0 && !core::Game().field) first_outing_over_ = true;
  for (std::size_t id = 0; id < quests.size(); ++id) {
    const int progress = ProgressOf(quests[id]);
    // Stores the new progress and compares it with the old in one step, so a finished quest is
    // announced once.
    if (std::exchange(stages_[id], progress) == progress) continue;
    progressed_at_ = hands_.seconds();
    if (quests[id].State != core::QuestState::Done) continue;
    fmt::print("{}  quest {} is done: {}\n", Clock(progressed_at_), id, quests[id].task->TaskName);
  }
}

void Journal::CloseStage() {
  const double now = hands_.seconds();
  // The end of one stage is the start of the next. If Update closes several stages in one call,
  // the later ones show no time, because the clock does not move between them.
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
  // The call comes after the battle, so its length is subtracted to get the moment it began.
  if (battles_++ == 0) first_battle_at_ = hands_.seconds() - seconds;
  const bool wiped_out = Party().empty();
  stage_wipes_ += wiped_out;
  wipes_ += wiped_out;
  if (!first_outing_over_) {
    ++first_outing_battles_;
    first_outing_wipes_ += wiped_out;
    // A wipe counts as zero life outright, since no member is left whose health could be measured.
    first_outing_lowest_life_ =
        std::min(first_outing_lowest_life_, wiped_out ? 0.f : PartyHealth());
  }
  CountOrdinaryFight(seconds);
  const core::EnemyTeam& team = battle::State().FightEnemyTeam;
  Remark(fmt::format("{} team {} {} in {:.0f} s", wiped_out ? "lost to" : "fought",
                     team.EnemyTeamId, core::Game().EnemyList.at(team.EnemyIDList.at(0)).EnemeyName,
                     seconds));
}

void Journal::CountOrdinaryFight(double seconds) {
  const core::Manage& game = core::Game();
  // Leaves out fights with `fuben` or `yijie` set and those on a map id outside MapList, which is
  // indexed unchecked further down.
  if (game.fuben || game.yijie || !engine::InRange(game.MapList, game.InMap.MapId)) return;
  const core::EnemyTeam& fought = battle::State().FightEnemyTeam;
  const std::vector<core::EnemyTeam>& teams = game.EnemyTeamList;
  // Story nodes make teams of their own, which borrow the id of a row.
  if (!engine::InRange(teams, fought.EnemyTeamId) ||
      teams[fought.EnemyTeamId].EnemyIDList != fought.EnemyIDList) {
    return;
  }
  if (!RoamsOn(game.MapList[game.InMap.MapId], fought.EnemyTeamId)) return;
  ordinary_fights_[game.InMap.MapId].push_back(seconds);
}

void Journal::Remark(std::string_view text) const {
  if (!verbose_) return;
  const core::Manage& game = core::Game();
  fmt::print("{}      {} (levels{}, life {:.0f}%, spirit {}, gold {})\n", Clock(hands_.seconds()),
             text, Levels(), PartyHealth() * 100, game.Exp, game.Glod);
}

// The medians are listed in order of map id. Median always gets at least one value, because a
// map's entry is created by the push that records its first fight.
void Journal::PrintSummary() const {
  fmt::print("{} battles, the first after {}\n", battles_, Clock(first_battle_at_));
  fmt::print("longest stage: {} with {:.1f} min; {} wipes; {} restarts\n", longest_stage_,
             longest_seconds_ / 60, wipes_, restarts_);
  fmt::print("first outing: {} battles, lowest life {:.0f}%, {} wipes\n", first_outing_battles_,
             first_outing_lowest_life_ * 100, first_outing_wipes_);
  fmt::print("ordinary fights by map, median seconds (fights):");
  for (const auto& [map, lengths] : ordinary_fights_) {
    fmt::print(" {} {:.0f} ({})", map, Median(lengths), lengths.size());
  }
  fmt::print("\n");
  fmt::print("finished in {:.1f} hours\n", hands_.seconds() / 3600);
}

}  // namespace playthrough
