/*
 * Runs a line of text as a command and answers with a line of JSON. Run finds the command by its
 * first word, and Execute turns whatever standard exception comes out of it into an error answer,
 * so one failed command does not end the session.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <charconv>
#include <vector>

#include "engine/json.h"
#include "engine/utf8.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t";

// The player's commands come first, so they would win if a name stood in both tables.
std::vector<Command> AllCommands() {
  std::vector<Command> all(PlayerCommands().begin(), PlayerCommands().end());
  all.insert(all.end(), GameCommands().begin(), GameCommands().end());
  return all;
}

Reply Run(harness::Game& game, std::string_view line) {
  // In a blank line the search gives npos; min then removes the whole line, and the empty name is
  // refused as unknown.
  line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
  const std::string_view name = line.substr(0, line.find_first_of(kBlanks));
  // Removes the name and one blank. Further blanks stay for verbatim commands, as they may belong
  // to the text.
  line.remove_prefix(std::min(name.size() + 1, line.size()));
  for (const Command& command : AllCommands()) {
    if (command.name == name) return command.run(game, command.verbatim ? line : Trimmed(line));
  }
  throw std::invalid_argument(fmt::format("unknown command {}", name));
}

}  // namespace

std::string Execute(harness::Game& game, std::string_view line) {
  try {
    const Reply reply = Run(game, line);
    if (reply.key.empty()) return R"({"ok":true})";
    // The value goes in unquoted, so a command must supply finished JSON.
    return fmt::format(R"({{"ok":true,"{}":{}}})", reply.key, reply.json);
  } catch (const std::exception& error) {
    return fmt::format(R"({{"ok":false,"error":{}}})", Quoted(error.what()));
  }
}

std::string Usage() {
  std::string usage;
  for (const Command& command : AllCommands()) {
    usage += fmt::format("  {} {}\n", command.name, command.usage);
  }
  return usage;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // In "  ab " the first is 2 and the last 3, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

int ParseInt(std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12x" is
  // refused, not read as 12. Numbers too large for an int are refused as well.
  if (error != std::errc{} || end != word.data() + word.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", word));
  }
  return number;
}

std::string Quoted(std::string_view text) {
  engine::JsonWriter writer(engine::JsonStyle::kCompact);
  // Bytes that are no characters would spoil the answer for any reader of JSON.
  writer.String(engine::EncodeUtf8(engine::DecodeUtf8(text)));
  return writer.Take();
}

}  // namespace drive
