#pragma once

#include <string>
#include <string_view>

#include "core/records/enemies.h"

namespace atlas {

/// A line for each thing that the team may drop, each starting with a line break. `crystal_note`
/// follows the line of a magic crystal.
std::string DropLines(const core::EnemyTeam& team, std::string_view crystal_note);

}  // namespace atlas
