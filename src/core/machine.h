#pragma once

#include "platform/machine.h"

namespace core {

/// What the running game has of the machine: the player's files and the account services.
const platform::Machine& GameMachine();
/// `machine` outlives the game.
void SetGameMachine(const platform::Machine& machine);

// The small files in the data directory.

/// The last approved account. That it exists also records the player's consent.
inline constexpr std::string_view kAccountFile = "/IDsave";
/// The volume and the move mode: "0.75-True".
inline constexpr std::string_view kVolumeFile = "/Volume";
inline constexpr std::string_view kNicknameFile = "/PlayerName";

}  // namespace core
