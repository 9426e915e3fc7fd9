// Plays the game without a window: a command on each line of input, a line of JSON for each.

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "drive/commands.h"
#include "engine/log.h"
#include "platform/cipher.h"

namespace {

// The eof test refuses anything after the day, such as 2024-02-05x, and ok() refuses days that the
// calendar lacks, such as 2023-02-29. Leading zeros may be left out, so 2024-2-5 passes.
std::chrono::year_month_day ParseDate(const std::string& text) {
  std::istringstream stream(text);
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char first_dash = 0;
  char second_dash = 0;
  stream >> year >> first_dash >> month >> second_dash >> day;
  const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
  if (!stream || !stream.eof() || first_dash != '-' || second_dash != '-' || !date.ok()) {
    throw CLI::ValidationError("--date", "expected YYYY-MM-DD");
  }
  return date;
}

void Describe(CLI::App& command_line, harness::Options& options) {
  command_line.footer("Commands:\n" + drive::Usage());
  command_line.add_option("--data-dir", options.data_dir,
                          "The player's files; by default a temporary folder");
  command_line.add_option("--seed", options.seed, "The seed of all chance");
  command_line.add_option("--account", options.account, "The account id");
  command_line.add_option("--save-key", options.settings.save_key, "16, 24 or 32 bytes")
      ->check([](const std::string& key) {
        return platform::IsCipherKey(key) ? "" : "expected 16, 24 or 32 bytes";
      });
  // The callback runs during parsing, so CLI11 reports the ValidationError that ParseDate throws
  // as a bad argument, and the program ends before the game is launched.
  command_line.add_option_function<std::string>(
      "--date", [&](const std::string& text) { options.date = ParseDate(text); },
      "The real date, YYYY-MM-DD; without it the request for the date fails");
  command_line.add_option_function<std::string>(
      "--server",
      [&](const std::string& text) { options.settings.UseServer(platform::Endpoint::Parse(text)); },
      "The game server, HOST:PORT; frames wait for the replies that it owes");
}

}  // namespace

int main(int argc, char** argv) try {
  harness::Game game;
  CLI::App command_line("Plays the game without a window, one command per line of input.");
  // The options are bound by reference to the game's own, so parsing fills them in place and has
  // to be over before Launch.
  Describe(command_line, game.options);
  CLI11_PARSE(command_line, argc, argv);

  game.Launch();
  for (std::string line; std::getline(std::cin, line);) {
    // std::getline drops only the line feed, so the carriage return of a CRLF line would otherwise
    // end up in the command's argument.
    if (line.ends_with('\r')) line.pop_back();
    // A blank line gets no reply. The endl flushes, so a program at the other end of a pipe can
    // read each reply before it sends the next command.
    if (!drive::Trimmed(line).empty()) std::cout << drive::Execute(game, line) << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  engine::Log(error.what());
  return 1;
}
