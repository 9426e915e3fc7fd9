#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/role_save.h"

namespace model {

/// Loading a follower with a higher growth rate sets the cheat flag.
inline constexpr float kHighestHonestGrowth = 5.2F;

/// What is wrong with a record, for the log; none when it is safe to load.
using Problem = std::optional<std::string>;

/// "Level: 300 is out of range".
Problem OutOfRange(std::string_view field, std::int64_t value);

/// Checks a piece from a save, the server or a code against the tables. Not for empty slots.
Problem CheckPiece(const SaveEquipment& record);
/// Checks a follower with all that it wears.
Problem CheckRole(const RoleSave& record);
/// Checks a team's numbers and cells against a roster of `roster_size` followers.
Problem CheckTeam(const TeamSave& record, std::size_t roster_size);

}  // namespace model
