#pragma once

#include "engine/node.h"

namespace app {

/// Makes `header` the strip over every place: the player, the place, the time and the weather.
/// The player's name, id and lamp follow the game's state by themselves.
void BuildHeader(engine::Node& header);

}  // namespace app
