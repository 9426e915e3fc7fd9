#pragma once

namespace app {

/// Reads the game's data behind the loading screen, one step a frame, then starts the login. A
/// table that can't be read stops it, and is named on that screen.
void StartLoader();
bool IsLoaded();

}  // namespace app
