#pragma once

#include <memory>

#include "app/buttons.h"
#include "engine/draw_list.h"
#include "engine/node.h"

namespace app {

/// Covers `screen` with the title picture and the game's name.
void AddTitle(engine::Node& screen, std::shared_ptr<const engine::Illustration> picture);

/// Gives the start panel its buttons. The panel goes once a game runs, however that began.
void BuildStartPanel(engine::Node& panel, const SceneButtons& buttons);

}  // namespace app
