#pragma once

#include <functional>

#include "model/kinds.h"

namespace model {

/// Raises the level by one and returns true. At the world level it only says so; at the cap of the
/// profession it offers the successors in the dialogue box, and `on_advanced` runs once the player
/// has confirmed one.
bool LevelUp(const RolePtr& role, std::function<void()> on_advanced);

/// Whether a follower with a profession has to advance before it can gain another level.
bool AtLevelCap(const SoloRole& role);

/// One level more, whatever the caps.
void LevelGrowUp(SoloRole& role);

/// Changes to `profession` for one of its books and gains a level. False without the book.
bool Advance(SoloRole& role, int profession);

}  // namespace model
