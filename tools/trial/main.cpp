// Sends the fight team of a saved game against one enemy team of an other-world battlefield or a
// field map, try after try, as an attentive player would, and tells how each try ended. Made to
// weigh a field lord, whose wounds last from one try to the next, against the party of a
// playthrough:
//
//   build/bin/playthrough --seed 1 --stop-at 29 --data-dir DIR
//   build/bin/trial --data-dir DIR --team 182

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

#include "battle/battle.h"
#include "battle/rules/arena.h"
#include "battle/rules/enemy_stats.h"
#include "battle/state.h"
#include "core/ids.h"
#include "core/manage.h"
#include "core/ui/services.h"
#include "field/field.h"
#include "harness/fighting.h"
#include "harness/game.h"
#include "harness/temp_dir.h"
#include "model/state.h"

namespace trial {
namespace {

/// How often the player looks at the battle grid, as the playthrough does.
constexpr float kReactionSeconds = 0.4f;
/// A try that lasts this long leads nowhere; the player retreats.
constexpr float kStalemateSeconds = 600;

struct Arguments {
  std::string data_dir;
  int team = 0;
  int battlefield = 0;
  int depth = 0;
  /// A field map instead of the battlefield.
  std::optional<int> map;
  int tries = 8;
  std::uint64_t seed = 1;
};

struct Outcome {
  bool won = false;
  bool fled = false;
  float seconds = 0;
  /// The share of life that the leader of the enemies had at the start, and has left.
  float leader_before = 0;
  float leader_after = 0;
  /// The stats of the leader in the battle.
  std::int64_t leader_hp = 0;
  int leader_attack = 0;
  /// The share of its life that the party has left after a victory.
  float party_life = 0;
};

/// The party steps onto the map, or onto the battlefield at the depth as the rift list would send
/// it.
void Enter(const Arguments& arguments) {
  core::Manage& game = core::Game();
  if (arguments.map) {
    field::GoMap(*arguments.map, 0);
    field::GoFieldIn();
    return;
  }
  game.LargeBattleByte = battle::kPassageOpen;
  game.yijie = true;
  game.LargeBattleLevel = static_cast<std::int16_t>(arguments.depth);
  battle::State().LargeBattleID = static_cast<std::int16_t>(arguments.battlefield);
  field::GoBattlefield(arguments.battlefield);
  field::GoFieldIn();
}

float PartyLife() {
  float life = 0;
  float most = 0;
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    life += member.soloRole->HpNow;
    most += static_cast<float>(member.soloRole->HP);
  }
  return most > 0 ? life / most : 0;
}

Outcome Try(harness::Game& game, const Arguments& arguments) {
  Enter(arguments);
  game.Frames(3);
  battle::ToBattle(arguments.team);
  Outcome outcome;
  const battle::EnemyEvent& leader = battle::State().arena->EnemyEventList.at(0);
  outcome.leader_before = outcome.leader_after = leader.HpShare();
  outcome.leader_hp = leader.Hp;
  outcome.leader_attack = leader.Att;
  while (battle::InBattle() && outcome.seconds < kStalemateSeconds) {
    outcome.leader_after = battle::State().arena->EnemyEventList.at(0).HpShare();
    game.Seconds(kReactionSeconds);
    outcome.seconds += kReactionSeconds;
    if (battle::InBattle()) harness::MindTheGrid();
  }
  outcome.fled = battle::InBattle();
  if (outcome.fled) battle::EscapeBTN();
  game.Frames(3);
  // A wipe sends the party home.
  outcome.won = !outcome.fled && core::Game().field;
  if (outcome.won) outcome.leader_after = 0;
  outcome.party_life = PartyLife();
  core::CloseDeFine();
  battle::WinAdd();
  game.Frames(3);
  return outcome;
}

int Run(const Arguments& arguments) {
  // The battles save the game: they play on a copy.
  const harness::TempDir copy;
  std::filesystem::copy(arguments.data_dir, copy.path(), std::filesystem::copy_options::recursive);
  harness::Game game;
  game.options.data_dir = copy.path();
  game.options.seed = arguments.seed;
  game.Start();
  const core::EnemyTeam& team = core::Game().EnemyTeamList.at(arguments.team);
  const core::Enemy& leader = core::Game().EnemyList.at(team.EnemyIDList.at(0));
  std::string party;
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    party += fmt::format(" {} {}", member.soloRole->RoleName, member.soloRole->Level);
  }
  const std::string place = arguments.map ? fmt::format("on map {}", *arguments.map)
                                          : fmt::format("at depth {} of battlefield {}",
                                                        arguments.depth, arguments.battlefield);
  fmt::print("team {} {} {}, world level {}\n", arguments.team, leader.EnemeyName, place,
             core::Game().WordLevel);
  fmt::print("against{}, with {} {}\n", party, core::Consumable(ids::kOtherWorldEcho).GetValue(),
             core::Consumable(ids::kOtherWorldEcho).ItemName);
  for (int attempt = 1; attempt <= arguments.tries; ++attempt) {
    const Outcome outcome = Try(game, arguments);
    if (attempt == 1) {
      fmt::print("the leader has {} HP and {} attack\n", outcome.leader_hp, outcome.leader_attack);
    }
    fmt::print("try {}: {} after {:.0f} s, the leader from {:.0f}% to {:.0f}%", attempt,
               outcome.won ? "won" : (outcome.fled ? "fled" : "lost"), outcome.seconds,
               outcome.leader_before * 100, outcome.leader_after * 100);
    if (outcome.won) {
      fmt::print(", the party at {:.0f}%\n", outcome.party_life * 100);
      return 0;
    }
    fmt::print("\n");
  }
  return 0;
}

}  // namespace
}  // namespace trial

int main(int argc, char** argv) {
  CLI::App options(
      "Fights one enemy team, on a battlefield of the other world or on a field map, try after "
      "try, with a saved party.");
  trial::Arguments arguments;
  options.add_option("--data-dir", arguments.data_dir, "The folder of the saved game")
      ->required()
      ->check(CLI::ExistingDirectory);
  options.add_option("--team", arguments.team, "The enemy team")->required();
  options.add_option("--battlefield", arguments.battlefield,
                     "The battlefield of the other world where it is met");
  options.add_option("--depth", arguments.depth, "The rift depth");
  options.add_option("--map", arguments.map, "A field map to fight on instead");
  options.add_option("--tries", arguments.tries, "How often the party may try");
  options.add_option("--seed", arguments.seed, "Decides every roll of the battles");
  CLI11_PARSE(options, argc, argv);
  return trial::Run(arguments);
}
