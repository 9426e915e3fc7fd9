// Plays the real game from a new start to the end of every quest, by taps alone, and reports how
// long each stage of the main story took.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "core/manage.h"
#include "playthrough/bot.h"

namespace playthrough {
namespace {

// Prints what the bot was doing first, as that needs no running game; the rest reads the game's
// state and is skipped if it has stopped. The seed is passed in because QuitAndResume changes the
// one in the options, and the screenshot should bear the seed the run was started with.
void ReportStuck(Hands& hands, const Bot& bot, std::uint64_t seed, std::string_view reason) {
  fmt::print("stuck during {}: {}\n", bot.doing(), reason);
  if (!hands.running()) return;
  const core::Manage& game = core::Game();
  fmt::print("  after {:.1f} hours, in {}\n", hands.seconds() / 3600,
             game.field ? game.InMap.MapName : "the manor");
  for (const core::SoloTask* quest : game.YiJieShouTask) {
    fmt::print("  quest {} is at stage {}: {}\n", quest->task->TaskId, quest->StageNumber,
               quest->Stage().StageName);
  }
  const std::string screenshot = fmt::format("playthrough-{}.png", seed);
  hands.Shot(screenshot);
  fmt::print("  the screen is in {}\n", screenshot);
}

struct Arguments {
  std::uint64_t seed = 1;
  std::string data_dir;
  bool verbose = false;
  bool stand_still = false;
  // Empty unless --stop-at is given, and passed to the bot as it is.
  std::optional<int> last_stage;
};

// The journal and the bot are built on the hands, so these come first and are destroyed last.
// Catching std::exception covers Stuck as well as a failed at() lookup. Either gives exit code 1
// and a report in place of the summary.
int Run(const Arguments& arguments) {
  Hands hands;
  hands.options.seed = arguments.seed;
  hands.options.data_dir = arguments.data_dir;
  hands.dodges = !arguments.stand_still;
  Journal journal(hands, arguments.verbose);
  Bot bot(hands, journal);
  try {
    bot.Play(arguments.last_stage);
  } catch (const std::exception& error) {
    ReportStuck(hands, bot, arguments.seed, error.what());
    return 1;
  }
  journal.PrintSummary();
  return 0;
}

}  // namespace
}  // namespace playthrough

int main(int argc, char** argv) {
  CLI::App options("Plays the whole game as a sensible player would.");
  playthrough::Arguments arguments;
  options.add_option("--seed", arguments.seed, "Decides every roll of the game");
  options.add_option("--data-dir", arguments.data_dir, "An empty folder in which to keep the save")
      ->check(CLI::ExistingDirectory);
  options.add_flag("--verbose", arguments.verbose, "Also print every errand and battle");
  options.add_flag("--stand-still", arguments.stand_still, "Never move a follower in a battle");
  options.add_option("--stop-at", arguments.last_stage,
                     "Stops at home, and saves, once the main story reaches this stage");
  // Returns from main by itself on a bad argument or a request for help, so Run starts only with
  // arguments that were parsed and checked.
  CLI11_PARSE(options, argc, argv);
  return playthrough::Run(arguments);
}
