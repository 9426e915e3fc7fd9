#pragma once

#include "engine/node.h"

namespace app {

/// The question that closing the window may ask, over everything else.
void BuildQuitQuestion(engine::Node& root);
/// Closing the window: the game quits at once when nothing would be lost, and asks otherwise.
void AskBeforeClosing();

}  // namespace app
