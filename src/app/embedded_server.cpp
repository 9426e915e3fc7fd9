/*
 * Gives the process a game server of its own, or returns null when the settings name one or it
 * can't start; the caller must keep the result for as long as the server is needed.
 */
#include "app/embedded_server.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/log.h"

namespace app {

std::unique_ptr<online::LocalServer> EmbedServer(const std::filesystem::path& data_dir,
                                                 core::Settings& settings) {
  if (!settings.server_host.empty()) return nullptr;
  try {
    std::filesystem::create_directories(data_dir);
    auto server = std::make_unique<online::LocalServer>(data_dir / "server.db");
    // The settings change only after the server is built, so a failed start leaves them as they
    // were.
    settings.UseServer(server->address());
    settings.date_url = fmt::format("http://{}/", server->address().Text());
    return server;
  } catch (const std::runtime_error& error) {
    engine::Log(fmt::format("There is no game server: {}", error.what()));
    return nullptr;
  }
}

}  // namespace app
