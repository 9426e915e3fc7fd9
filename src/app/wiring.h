#pragma once

// The one place where the subsystems are joined to each other and to the scene.

#include "app/buttons.h"

namespace app {

void WireHooks();
SceneButtons WireButtons();
/// Lets the subsystems fill their canvases, once the scene stands.
void BuildSubsystemScenes();

}  // namespace app
