#pragma once

#include <optional>

#include "core/settings.h"
#include "harness/player.h"
#include "harness/temp_dir.h"

namespace app {
class App;
}

namespace harness {

struct Options {
  /// Empty for a folder that lasts as long as the Game, made when it is first needed.
  std::filesystem::path data_dir;
  std::uint64_t seed = 1;
  /// Empty for the account in the data directory, or a random one.
  std::string account;
  /// With none, the request for the real date fails.
  std::optional<std::chrono::year_month_day> date;
  core::Settings settings = core::BuildSettings();
  /// How long, in real time, a frame waits for a reply that the game server owes.
  std::chrono::milliseconds patience = std::chrono::seconds(10);
  /// Sees the machine just before the game starts on it.
  std::function<void(platform::Headless&)> prepare;
};

/// The real game without a window. Only one runs at a time.
class Game : public Player {
 public:
  Game();
  ~Game() override;

  /// Read by each Launch.
  Options options;

  /// Starts the program as a player would, closing it first if it runs.
  void Launch();
  /// Taps through consent and login, and waits for the start panel.
  void LogIn();
  /// Launches and logs in as far as needed, loads the game and closes what opens, so that the
  /// manor is in reach.
  void Start();
  /// Closes the program without saving, and starts again on the same files.
  void Restart();
  void Close();

  bool running() const { return app_ != nullptr; }
  app::App& app() const { return *app_; }
  /// The player's files, also while the game is not running.
  platform::DataDir files() const;

 private:
  void BeforeFrame() override;
  bool TapAny(std::initializer_list<std::string_view> paths);

  /// Made only without a data folder: a game that is killed never removes its own.
  mutable std::optional<TempDir> temp_dir_;
  std::unique_ptr<app::App> app_;
};

}  // namespace harness
