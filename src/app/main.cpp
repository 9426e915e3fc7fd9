/*
 * Parses the options, then builds the desktop, the server and the game in that order and runs the
 * engine until it returns; destruction in reverse keeps the desktop and the server alive longer
 * than the game that uses them.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <random>
#include <string>

#include "app/app.h"
#include "app/embedded_server.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  try {
    CLI::App command_line("霜岚古堡, a manor role-playing game");
    std::string data_dir;
    std::string server;
    // Random unless the --seed option overwrites it.
    std::uint64_t seed = std::random_device()();
    command_line.add_option("--data-dir", data_dir, "Where saves and settings are kept");
    command_line.add_option("--seed", seed, "Fixes the game's chance");
    command_line.add_option("--server", server,
                            "The game server, HOST:PORT; by default one on this machine");
    CLI11_PARSE(command_line, argc, argv);
    if (data_dir.empty()) data_dir = platform::DataDir::DefaultRoot();
    core::Settings settings = core::BuildSettings();
    if (!server.empty()) settings.UseServer(platform::Endpoint::Parse(server));

    platform::Desktop desktop(app::kGameTitle, data_dir);
    // Comes before the game, which copies the settings that this call may point at the embedded
    // server.
    const auto embedded_server = app::EmbedServer(data_dir, settings);
    app::App game(desktop.machine(), settings, seed);
    desktop.Run(game.engine());
    return 0;
  } catch (const std::exception& error) {
    platform::ShowFatalError(error.what());
    return 1;
  }
}
