#pragma once

#include <span>
#include <string>
#include <string_view>

#include "harness/game.h"

namespace drive {

/// What an answer carries besides "ok": nothing, or one member whose value is a line of JSON.
struct Reply {
  std::string key;
  std::string json;
};

/// A command fails by throwing.
struct Command {
  std::string_view name;
  std::string_view usage;
  /// `argument` is the rest of the line, without the blanks around it unless `verbatim`.
  Reply (*run)(harness::Game& game, std::string_view argument);
  bool verbatim = false;
};

/// What a player can do and see.
std::span<const Command> PlayerCommands();
/// Short cuts into the game's state.
std::span<const Command> GameCommands();

/// Runs one line and returns its answer, {"ok":true,…} or {"ok":false,"error":"…"}.
std::string Execute(harness::Game& game, std::string_view line);
/// One line for each command.
std::string Usage();

std::string_view Trimmed(std::string_view text);
/// Throws std::invalid_argument.
int ParseInt(std::string_view word);
std::string Quoted(std::string_view text);

}  // namespace drive
