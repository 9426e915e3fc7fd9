#pragma once

namespace app {

/// Begins a new game from the state that the loader left.
void StarGame();

}  // namespace app
