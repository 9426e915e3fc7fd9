#pragma once

#include "engine/controls.h"
#include "engine/node.h"

namespace app {

/// Makes `panel` the privacy notice. Once the player agrees, or at once if they did before, it is
/// destroyed and `go_on` runs.
void AskConsent(engine::Node& panel, engine::Action go_on);

/// Offers to withdraw the consent, which ends the game.
void DontID();

}  // namespace app
