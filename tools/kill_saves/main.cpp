// Kills a game that does nothing but save, at random moments, and requires that the next start
// loads a whole save each time: the last one that was reported as written, or the one after it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "core/manage.h"
#include "harness/game.h"
#include "monkey/made_up_game.h"
#include "online/save/save.h"
#include "platform/child_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kAccount = "victim";
constexpr int kStoryStage = 40;
constexpr std::chrono::minutes kPatience{2};

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

void Start(harness::Game& game, const fs::path& data_dir) {
  game.options.data_dir = data_dir;
  game.options.account = kAccount;
  game.Start();
}

// Each save bears a serial number, in a field near its start and in one near its end.

int Serial() {
  Require(core::Game().Glod == core::Game().YiJieQiXi, "the save is a mix of two");
  return core::Game().Glod;
}

void SaveAs(int serial, const harness::Game& game) {
  core::Game().Glod = core::Game().YiJieQiXi = serial;
  Require(online::Save(game.files()), "saving failed");
}

/// Prints the serial number that it loaded, and then that of each save written.
[[noreturn]] void SaveForEver(const fs::path& data_dir) {
  harness::Game game;
  Start(game, data_dir);
  for (int serial = Serial();; SaveAs(++serial, game)) {
    fmt::print("{}\n", serial);
    std::fflush(stdout);
  }
}

class Killer {
 public:
  explicit Killer(std::uint64_t seed) : random_(seed) {
    harness::Game game;
    Start(game, data_dir_.path());
    monkey::MakeUpProgress(kStoryStage, random_);
    SaveAs(confirmed_, game);
    save_ = data_dir_.path() / online::SaveFile();
    files_ = CountFiles();
  }

  void StartAndKill() {
    platform::ChildProcess victim("/proc/self/exe", {"--victim", data_dir_.path()});
    CheckLoaded(std::stoi(victim.ReadLine(kPatience).value_or("-1")));
    const Clock::time_point start = Clock::now();
    Require(victim.ReadLine(kPatience).has_value(), "the game did not save");
    ++confirmed_;
    std::this_thread::sleep_for((Clock::now() - start) * random_.Float(0, 2));
    victim.Kill();
    while (victim.ReadLine(kPatience)) ++confirmed_;

    const auto drafts = CountFiles() - files_;
    Require(drafts <= 1, "files pile up beside the save");
    if (drafts > 0) ++torn_;
  }

  void CheckTheLastSave() {
    harness::Game game;
    Start(game, data_dir_.path());
    CheckLoaded(Serial());
  }

  /// How many kills came while the file was being written.
  int torn() const { return torn_; }

 private:
  void CheckLoaded(int serial) {
    Require(serial == confirmed_ || serial == confirmed_ + 1,
            fmt::format("save {} was written, but {} loads", confirmed_, serial));
    confirmed_ = serial;
  }

  std::ptrdiff_t CountFiles() const {
    return std::distance(fs::directory_iterator(save_.parent_path()), {});
  }

  engine::Random random_;
  harness::TempDir data_dir_;
  fs::path save_;
  std::ptrdiff_t files_ = 0;
  int confirmed_ = 1'000'000;  ///< Far from a new game's gold.
  int torn_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  int kills = 1000;
  std::string victim_dir;
  CLI::App command_line("Kills the game while it saves, and checks that a whole save loads.");
  command_line.add_option("--seed", seed, "Decides the game that is saved and the moments");
  command_line.add_option("--kills", kills, "How many times")->capture_default_str();
  command_line.add_option("--victim", victim_dir)->group("");
  CLI11_PARSE(command_line, argc, argv);

  int done = 0;
  try {
    if (!victim_dir.empty()) SaveForEver(victim_dir);
    Killer killer(seed);
    for (; done < kills; ++done) killer.StartAndKill();
    killer.CheckTheLastSave();
    fmt::print("{} kills, {} of them in the middle of writing; a whole save loaded every time\n",
               kills, killer.torn());
  } catch (const std::exception& error) {
    fmt::print(stderr, "after {} kills: {}\n", done, error.what());
    return 1;
  }
  return 0;
}
