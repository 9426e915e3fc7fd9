#include <CLI/CLI.hpp>
#include <exception>
#include <random>
#include <string>

#include "app/app.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  try {
    CLI::App command_line("霜岚古堡, a manor role-playing game");
    std::string data_dir;
    std::uint64_t seed = std::random_device()();
    command_line.add_option("--data-dir", data_dir, "Where saves and settings are kept");
    command_line.add_option("--seed", seed, "Fixes the game's chance");
    CLI11_PARSE(command_line, argc, argv);
    if (data_dir.empty()) data_dir = platform::DataDir::DefaultRoot();

    platform::Desktop desktop(app::kGameTitle, data_dir);
    app::App game(desktop.machine(), core::BuildSettings(), seed);
    desktop.Run(game.engine());
    return 0;
  } catch (const std::exception& error) {
    platform::ShowFatalError(error.what());
    return 1;
  }
}
