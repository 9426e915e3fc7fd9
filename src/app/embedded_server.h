#pragma once

#include <filesystem>
#include <memory>

#include "core/settings.h"
#include "online/net/local_server.h"

namespace app {

/// Unless `settings` name a game server, starts one with its database in the data directory, and
/// points the settings' server and date source at it. If it fails to start the game is offline.
std::unique_ptr<online::LocalServer> EmbedServer(const std::filesystem::path& data_dir,
                                                 core::Settings& settings);

}  // namespace app
