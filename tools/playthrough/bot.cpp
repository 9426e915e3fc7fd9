/*
 * Plays the game as a loop of turns, each of which reads the game's state afresh and does one
 * errand or one training outing. At home a turn may first restart the game, then does the chores,
 * and only then picks the errand, since the chores can change the party on which the choice
 * depends. An errand for the manor that is picked in the field only brings the party home, and the
 * next turn chooses again.
 */
#include "playthrough/bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "model/state.h"
#include "online/save/save.h"
#include "playthrough/chores.h"
#include "playthrough/directions.h"
#include "playthrough/outing.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

constexpr double kSecondsBetweenRestarts = 40 * 60;
constexpr double kPatienceSeconds = 3 * 3600;
constexpr int kOutingsAfterWipe = 1;
/// An errand this far below the party goes before the main story, unless that has waited this long.
constexpr int kOverdueLevels = 2;
constexpr double kStoryWaitsSeconds = 10 * 60;
/// The share of its life with which the party faces a hard battle.
constexpr float kUnhurt = 0.9f;

bool AllQuestsAreDone() {
  return std::ranges::all_of(core::Game().SoloTaskList, [](const core::SoloTask& quest) {
    return quest.State == core::QuestState::Done;
  });
}

// Errands in the manor keep the default map of -1, so they count as here exactly while there is no
// field.
bool IsHere(const Errand& errand) {
  const core::Manage& game = core::Game();
  return errand.map == (game.field ? game.InMap.MapId : -1);
}

/// What a restart must bring back.
auto Standing() {
  const core::Manage& game = core::Game();
  std::vector<std::pair<core::QuestState, int>> quests;
  for (const core::SoloTask& quest : game.SoloTaskList) {
    quests.emplace_back(quest.State, quest.StageNumber);
  }
  // Levels are copied as numbers, because the result is compared after the game has been loaded
  // again.
  std::vector<int> levels;
  for (const model::RolePtr& member : Party()) levels.push_back(member->Level);
  return std::tuple(quests, levels, game.Glod, game.Exp, game.WordLevel, game.MapOpenList);
}

}  // namespace

void Bot::Play(std::optional<int> last_stage) {
  hands_.on_battle_over = [this](double seconds) { journal_.CountBattle(seconds); };
  hands_.Start();
  // Without a last stage this stays false, so the loop runs until the quests are done and the
  // closing save is skipped.
  const auto reached = [last_stage] {
    return last_stage && core::MainStory().StageNumber >= *last_stage;
  };
  while (!AllQuestsAreDone() && !reached()) {
    TakeTurn();
    journal_.Update();
    if (core::Game().zuobi) throw Stuck("the game takes the player for a cheat");
    if (journal_.SecondsWithoutProgress() > kPatienceSeconds) throw Stuck("no quest moves on");
  }
  if (!reached()) return;
  if (core::Game().field) GoHome();
  if (!online::Save(hands_.files())) throw Stuck("the save file can't be written");
}

void Bot::TakeTurn() {
  if (!core::Game().field) {
    // Comes before the chores, which would change the gold and levels that `Standing` compares
    // with the loaded game.
    RestartNowAndThen();
    doing_ = "the chores";
    DoChores(hands_);
  }
  const std::optional<Errand> errand = NextErrand();
  // Has to be read before the turn moves the party. A visit or inspection that starts at home
  // leaves this false, so no restart follows it.
  const bool was_out = core::Game().field || !errand || errand->kind == Errand::Kind::Seek;
  doing_ = errand ? errand->name : "training";
  errand ? Run(*errand) : Train();
  just_saved_ = was_out && !core::Game().field;
  // With 3 outings so far the errand is put off to 4, so one training outing has to come first.
  if (!model::State().DieRoleList.empty()) put_off_[doing_] = outings_ + kOutingsAfterWipe;
}

std::optional<Errand> Bot::NextErrand() const {
  std::vector<Errand> errands = OpenErrands();
  std::erase_if(errands, [this](const Errand& errand) {
    const auto wait = put_off_.find(errand.name);
    return errand.level > PartyLevel() || (wait != put_off_.end() && outings_ < wait->second);
  });
  if (errands.empty()) return std::nullopt;
  const bool story_can_wait = journal_.SecondsInStage() < kStoryWaitsSeconds;
  // False sorts before true: errands on this map lead, then urgent or overdue ones, then the
  // lowest level, then those that aren't hard. For a party at level 10, an errand of level 8 is
  // overdue (8 + 2 <= 10) and ranks beside the main story, which it then beats if its level is
  // lower.
  return std::ranges::min(errands, {}, [story_can_wait](const Errand& errand) {
    const bool overdue = story_can_wait && errand.level + kOverdueLevels <= PartyLevel();
    return std::tuple(!IsHere(errand), !errand.urgent && !overdue, errand.level, errand.hard);
  });
}

void Bot::Run(const Errand& errand) {
  journal_.Remark(fmt::format("{}, map {}", errand.name, errand.map));
  if (errand.kind == Errand::Kind::Seek) return Seek(errand);
  if (core::Game().field) return GoHome();
  if (errand.kind == Errand::Kind::Receive) return Receive(hands_, errand.npc);
  hands_.Click("ManorBTN/" + errand.building);
}

void Bot::Seek(const Errand& errand) {
  // Only turns back from the field: a party still hurt at home would otherwise be sent home turn
  // after turn.
  if (errand.hard && PartyHealth() < kUnhurt && core::Game().field) return GoHome();
  Outing outing(hands_, errand.hard);
  // Coming back later finds the party healed and the map filled anew.
  if (!outing.TravelTo(errand.map) || !outing.Seek(errand.quarry)) GoHome();
}

void Bot::Train() {
  if (core::Game().field) return GoHome();
  const int map = TrainingGround(PartyLevel() - caution_);
  journal_.Remark(fmt::format("training, map {}", map));
  Outing outing(hands_, false);
  if (outing.TravelTo(map)) outing.Sweep();
  GoHome();
  ++outings_;
  // A wipe leaves the party empty and adds 2, so a party of level 10 next trains as if at 8; each
  // outing that it survives takes 1 off again.
  caution_ = Party().empty() ? caution_ + 2 : std::max(caution_ - 1, 0);
}

void Bot::GoHome() { Outing(hands_, true).GoHome(); }

void Bot::RestartNowAndThen() {
  if (!just_saved_ || hands_.seconds() < last_restart_ + kSecondsBetweenRestarts) return;
  // Loading at the last stage raises the world level ahead of its ritual.
  if (core::MainStory().StageNumber == kLastRitual) return;
  doing_ = "a restart";
  const auto before = Standing();
  hands_.QuitAndResume();
  if (Standing() != before) throw Stuck("the loaded game is not the saved one");
  last_restart_ = hands_.seconds();
  journal_.CountRestart();
}

}  // namespace playthrough
