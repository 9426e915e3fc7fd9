#pragma once

#include <memory>

#include "engine/draw_list.h"

namespace battle {

/// The scenery behind a battle.
enum class Scenery { Forest, Plain, Coast, Crags, Snow, Graves, Arcane, Volcano, Cave, Void };

/// The scenery of the place where the party is.
Scenery SceneryHere();
/// A picture the size of the canvas.
std::shared_ptr<const engine::Illustration> ComposeBackdrop(Scenery scenery);

}  // namespace battle
