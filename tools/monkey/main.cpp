// Handles the real game at random, in rounds that each start from another save, and stops at the
// first thing that must never happen.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/hooks.h"
#include "monkey/made_up_game.h"
#include "monkey/monkey.h"
#include "monkey/replay_hint.h"
#include "online/save/save.h"

namespace monkey {
namespace {

constexpr int kActionsPerRound = 1000;
// Divides a full round into eight parts, so its last action is also followed by a way out before
// the save is checked.
constexpr int kActionsBetweenChecks = 125;
// An upper bound that the draw in StartRound leaves out: the highest stage made up is 53.
constexpr int kStoryStages = 54;
constexpr const char* kScreenshot = "monkey.png";

// A save that the game itself refuses is a Fault, which ends the round like any other exception.
void Apply(std::string json) {
  online::ParsedSave parsed = online::ParseSave(std::move(json));
  if (!parsed.record) throw Fault(fmt::format("the save is refused: {}", parsed.problem));
  online::LoadSet(*std::move(parsed.record));
}

/// The game's record, less the rewards that loading hands out for quests.
std::string ComparableSave() {
  // Both sides of the comparison pass through here, so the cleared lists can never count as a
  // difference.
  online::SaveLoad record = online::GatherSave();
  record.CollectionList.clear();
  record.CollectionYearList.clear();
  record.CollectionMoonList.clear();
  record.CollectionDayList.clear();
  record.InscriptionHaveList.clear();
  record.RuneJewelryHaveList.clear();
  return engine::ToJson(record);
}

void CheckThatTheSaveLoadsBack(harness::Game& game) {
  constexpr std::size_t kContext = 120;
  // Both texts are taken before the relaunch: this one is loaded again, and the other is compared
  // with the result.
  const std::string saved = online::SaveAdd();
  const std::string before = ComparableSave();
  game.Launch();
  game.LogIn();
  Apply(saved);
  const std::string after = ComparableSave();
  if (before == after) return;
  const std::size_t at = std::ranges::mismatch(before, after).in1 - before.begin();
  // Shows up to 120 bytes before the first difference. The min keeps the unsigned subtraction from
  // wrapping: a difference at 50 starts the excerpt at 0, one at 500 at 380.
  const std::size_t from = at - std::min(at, kContext);
  throw Fault(fmt::format("the save loads back changed:\n  {}\n  {}",
                          before.substr(from, 2 * kContext), after.substr(from, 2 * kContext)));
}

void StartRound(harness::Game& game, const std::string& save_file, engine::Random& random) {
  // The date is drawn from the seasons with an event as often as from outside them.
  constexpr unsigned kMonths[] = {2, 6, 9, 12};
  // Drawn before the stage, from the round's own generator; changing the order would change what a
  // seed replays.
  const auto month = std::chrono::month(kMonths[random.Int(0, std::size(kMonths))]);
  game.options.account = "monkey";
  game.options.settings.server_port = 0;
  game.Start();

  if (!save_file.empty()) {
    const std::optional<std::string> json = platform::ReadFile(save_file);
    if (!json) throw std::runtime_error("can't read " + save_file);
    Apply(*json);
  } else if (const int stage = random.Int(-4, kStoryStages); stage > 0) {
    // Draws from -4 to 0 skip this and leave a new game, which is five of the 58 possible values.
    MakeUpProgress(stage, random);
  }
  // Made-up progress or a loaded record is only in memory until this save. The restart then begins
  // the round from it, on the drawn date.
  core::GameHooks().Save();
  game.options.date = std::chrono::year(2027) / month / 10;
  game.Restart();
}

/// Returns whether the round went well.
bool PlayRound(std::uint64_t seed, int actions, const std::string& save_file) {
  // Setup and monkey draw from this one generator, so the seed, the number of actions and the save
  // file describe a round. An extra draw anywhere shifts all that follow.
  engine::Random random(seed);
  harness::Game game;
  game.options.seed = seed;
  Monkey monkey(game, random);
  int done = 0;
  try {
    StartRound(game, save_file, random);
    while (done < actions) {
      monkey.Act();
      // An action that throws isn't counted, so the report gives the number completed.
      if (++done % kActionsBetweenChecks == 0) monkey.FindTheWayOut();
    }
    CheckThatTheSaveLoadsBack(game);
  } catch (const std::exception& error) {
    fmt::print("after {} actions: {}\n", done, error.what());
    // A screenshot needs a machine, which is missing if the start itself failed.
    if (game.running()) {
      game.Shot(kScreenshot);
      fmt::print("the screen is in {}\n", kScreenshot);
    }
    return false;
  }
  for (const std::string& path : monkey.overflowing()) fmt::print("text overflows: {}\n", path);
  return true;
}

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  int actions = 10 * monkey::kActionsPerRound;
  std::string save_file;
  CLI::App command_line("Taps, drags, holds and types at random in the game, looking for faults.");
  command_line.add_option("--seed", seed, "The seed of the first round; each round adds one");
  command_line.add_option("--actions", actions, "How many actions in all");
  command_line.add_option("--load", save_file, "Start each round from this plain save record")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(command_line, argc, argv);

  // Each round has its own seed: 2500 actions from seed 1 are 1000 with seed 1, 1000 with seed 2
  // and 500 with seed 3.
  for (int left = actions; left > 0; left -= monkey::kActionsPerRound, ++seed) {
    const int count = std::min(left, monkey::kActionsPerRound);
    const std::string hint = fmt::format("replay with: monkey --seed {} --actions {}{}{}\n", seed,
                                         count, save_file.empty() ? "" : " --load ", save_file);
    // Handed over before the round, because a crash would never reach the print below. The hint
    // repeats just this round.
    monkey::PrintOnCrash(hint);
    if (!monkey::PlayRound(seed, count, save_file)) {
      fmt::print("{}", hint);
      return 1;
    }
  }
  fmt::print("{} actions, no fault\n", actions);
  return 0;
}
