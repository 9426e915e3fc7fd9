#pragma once

#include "engine/random.h"

namespace monkey {

/// Turns a new game into one that has come as far as a stage of the main story: with followers,
/// pieces, materials, recipes, open maps and side quests to match.
void MakeUpProgress(int story_stage, engine::Random& random);

}  // namespace monkey
