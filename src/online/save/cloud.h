#pragma once

// The copy of the save that the game server keeps.

#include <cstddef>

#include "online/net/protocol.h"

namespace online {

/// Uploads the running game.
void YunCunDang();
/// Downloads the copy and applies it over the running game. The save file is not written.
void LoadYun();
/// The download button: asks first whether the copy may replace the game that is running.
void AskToLoadYun();

// For the connection.

void OnCloudMessage(InPut message);
/// Takes received bytes off what is left of a download.
void CountDownload(std::size_t bytes);
/// Forgets an upload and a download whose replies can no longer come.
void EndCloudTransfers();

}  // namespace online
