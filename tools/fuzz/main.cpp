// Feeds spoilt input to the game's readers, in rounds that each start afresh, and stops at the
// first fault.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "fuzz/targets.h"
#include "monkey/replay_hint.h"

int main(int argc, char** argv) {
  constexpr int kRunsPerRound = 200;
  const std::map<std::string, int (*)(fuzz::Mutator&, int)> targets{
      {"save", fuzz::FuzzSave},         {"save-file", fuzz::FuzzSaveFile},
      {"messages", fuzz::FuzzMessages}, {"server", fuzz::FuzzServer},
      {"codes", fuzz::FuzzCodes},       {"rich-text", fuzz::FuzzRichText},
  };
  std::string target;
  std::uint64_t seed = 1;
  int runs = 10 * kRunsPerRound;
  CLI::App command_line("Feeds spoilt saves, messages, codes and texts to the game.");
  command_line.add_option("--target", target, "The reader")
      ->required()
      ->check(CLI::IsMember(targets));
  command_line.add_option("--seed", seed, "The seed of the first round; each round adds one");
  command_line.add_option("--runs", runs, "How many inputs in all");
  CLI11_PARSE(command_line, argc, argv);

  int taken = 0;
  // Each round has its own seed and at most 200 inputs: 450 runs from seed 7 make rounds of 200,
  // 200 and 50 with seeds 7, 8 and 9.
  for (int left = runs; left > 0; left -= kRunsPerRound, ++seed) {
    const int count = std::min(left, kRunsPerRound);
    // Names this round's seed and count rather than those of the command line, so a replay goes
    // straight to the failing round. As the count never exceeds one round, the replay doesn't move
    // on to another seed.
    const std::string hint =
        fmt::format("replay with: fuzz --target {} --seed {} --runs {}\n", target, seed, count);
    // Set before the round starts, since a crash would not reach the handler below, which prints
    // the hint for exceptions only.
    monkey::PrintOnCrash(hint);
    try {
      fuzz::Mutator mutator(seed);
      taken += targets.at(target)(mutator, count);
    } catch (const std::exception& error) {
      fmt::print("{}\n{}", error.what(), hint);
      return 1;
    }
  }
  fmt::print("{} inputs, {} of them taken, no fault\n", runs, taken);
  return 0;
}
