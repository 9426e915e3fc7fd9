#pragma once

#include "app/buttons.h"
#include "engine/node.h"

namespace app {

/// Builds every layer under `root` and enters the parts in the game's core::Scene.
void BuildScene(engine::Node& root, const SceneButtons& buttons);

/// Takes the title picture off the loading screen, which from then on only dims the game.
void DropSplash();

}  // namespace app
