#pragma once

namespace app {

/// Continues the game of the account that is logged in, or begins one if it has none to load.
void Load();

}  // namespace app
