// The game server, and the subcommands that post to its players while it runs or not.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "engine/log.h"
#include "online/net/local_server.h"
#include "platform/file_limit.h"
#include "server/listener.h"
#include "server/mail.h"

namespace {

// What the mail subcommand was given. With neither account nor player set, the mail goes to
// everyone.
struct MailOptions {
  std::optional<std::string> account;
  std::optional<server::PlayerId> player;
  /// Each `--reward` as typed, which is to be KIND,ID,VALUE.
  std::vector<std::vector<std::string>> rewards;
  online::EmailData mail;
};

// The parser writes into `options` later, during the parse, so they must outlive it. The returned
// subcommand belongs to `command_line` and tells afterwards whether it was used.
CLI::App* AddMailCommand(CLI::App& command_line, MailOptions& options) {
  CLI::App* command = command_line.add_subcommand("mail", "Posts a mail");
  // Exactly one of the three must be given, so that a forgotten recipient can't come to mean
  // everyone.
  CLI::App* to = command->add_option_group("Recipient")->require_option(1);
  to->add_option("--player", options.player, "The id that the game shows after \"ID：#\"");
  to->add_option("--account", options.account, "An account that has logged in before");
  // Stores nothing: it satisfies the group and leaves both account and player unset.
  to->add_flag("--all")->description("Every player so far");
  command->add_option("--title", options.mail.Name)->required();
  command->add_option("--text", options.mail.Content);
  command
      ->add_option("--reward", options.rewards,
                   "KIND,ID,VALUE; may be repeated. Kinds: 0 piece, 1 consumable, 2 raw material, "
                   "3 resource (ID 0 spirit power, 1 gold, 2 wood, 3 iron, 4 fame), 4 rune, "
                   "5 follower, 6 resonance piece, 7 the arcane suit")
      ->type_name("[INT,INT,INT]");
  command->add_option("--more", options.mail.MoreContent,
                      R"(For kinds 0, 5 and 6: {"BaseLevel":…,"PointList":[…],"LevelList":[…]})");
  return command;
}

// For " 12 " the first and last kept positions are 1 and 2, so two characters are returned. A text
// of blanks alone gives an empty view.
std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

/// The words of one `--reward`: three whole numbers in base ten, between commas or as words of
/// their own, perhaps with blanks around them.
online::EmailDrop ReadReward(const std::vector<std::string>& words) {
  const std::string typed = fmt::format("{}", fmt::join(words, " "));
  const auto refused = [&typed](const std::string& why) {
    return std::invalid_argument(fmt::format(
        "nothing was posted: --reward {} is not the three numbers KIND,ID,VALUE{}", typed, why));
  };
  // Joining with commas makes the single word "1,2,3" and the three words "1", "2", "3" read
  // alike. The views in `places` point into this string, so it must outlive them.
  const std::string numbers_typed = fmt::format("{}", fmt::join(words, ","));
  std::vector<std::string_view> places;
  // Empty places are kept: "1,,3" yields three, so the error can name the ID as the empty one.
  for (std::string_view rest = numbers_typed;;) {
    const std::size_t comma = rest.find(',');
    places.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (places.size() != 3) throw refused("");
  constexpr const char* kPlaces[] = {"KIND", "ID", "VALUE"};
  std::int16_t numbers[3]{};
  for (std::size_t i = 0; i < 3; ++i) {
    std::string_view number = WithoutBlanks(places[i]);
    if (number.empty()) throw refused(fmt::format(": its {} is empty", kPlaces[i]));
    // from_chars accepts a minus but no plus, so one plus is taken off. It stays on "+-5", which
    // is then refused instead of being read as -5.
    if (number.starts_with('+') && !number.substr(1).starts_with('-')) number.remove_prefix(1);
    const char* const end = number.data() + number.size();
    const auto [stop, fault] = std::from_chars(number.data(), end, numbers[i]);
    // Both tests are needed: 40000 overflows 16 bits and sets the fault, while "12x" parses as 12
    // but stops before the end.
    if (fault != std::errc() || stop != end) {
      throw refused(
          fmt::format(": its {}, {}, is not a whole number from -32768 to 32767 in base ten",
                      kPlaces[i], places[i]));
    }
  }
  return {numbers[0], numbers[1], numbers[2]};
}

// Takes its own copy of the options because it fills in the drop list and the player. Whatever can
// be refused is refused before the one insertion.
void PostMail(server::Store& store, MailOptions options) {
  for (const std::vector<std::string>& reward : options.rewards) {
    options.mail.EmailDropList.push_back(ReadReward(reward));
  }
  if (const auto fault = server::UnclaimableReward(options.mail)) {
    throw std::invalid_argument(
        fmt::format("nothing was posted: the game would refuse this mail's rewards or give nothing "
                    "for one of them ({})",
                    *fault));
  }
  if (options.account) {
    options.player = store.FindPlayer(*options.account);
    // Must stop here, since a player left unset would send the mail to everyone.
    if (!options.player) throw std::invalid_argument("that account has never logged in");
  }
  const int count = store.PostMail(options.player, options.mail);
  // Also reached when the mail is for everyone and the database has no players yet.
  if (count == 0) throw std::invalid_argument("there is no such player");
  std::cout << fmt::format("posted to {} player(s)\n", count);
}

void Serve(server::Store& store, const std::string& address, std::int32_t check_value) {
  // Each connected peer holds a file descriptor, so the limit is raised before any is accepted.
  platform::RaiseOpenFileLimit();
  server::Lobby lobby{store, check_value};
  server::Listen(platform::Endpoint::Parse(address), lobby, [](const platform::Endpoint& bound) {
    // Flushed at once, so that a program reading this through a pipe learns the address, including
    // a port chosen by the system.
    std::cout << online::kListeningOn << bound.Text() << std::endl;
  });
}

}  // namespace

int main(int argc, char** argv) try {
  const core::Settings settings = core::BuildSettings();
  std::string address = platform::Endpoint{platform::kLoopback, settings.server_port}.Text();
  std::string database;
  MailOptions mail;
  std::string notice;

  CLI::App command_line("The game server of 霜岚古堡");
  // Falling through lets --db and --listen stand after the subcommand too. With no subcommand, the
  // server runs.
  command_line.fallthrough()->require_subcommand(0, 1);
  command_line.add_option("--db", database, "The database file")->required();
  command_line
      .add_option("--listen", address,
                  "HOST:PORT. The protocol has no password: whoever reaches this address can log "
                  "in as any account")
      ->capture_default_str();
  const CLI::App* mail_command = AddMailCommand(command_line, mail);
  CLI::App* notice_command = command_line.add_subcommand(
      "notice", "Shows a text to every player so far, at once or at their next login");
  notice_command->add_option("--text", notice)->required();
  // Returns from main by itself on a faulty command line or a request for help.
  CLI11_PARSE(command_line, argc, argv);

  // Opening a store creates a missing file, so a mistyped path would otherwise leave a new, empty
  // database behind. Only serving may start from nothing.
  if ((*mail_command || *notice_command) && !std::filesystem::exists(database)) {
    throw std::invalid_argument(fmt::format("there is no database {}", database));
  }
  server::Store store(database);
  if (*mail_command) {
    PostMail(store, std::move(mail));
  } else if (*notice_command) {
    store.PostNotice(notice);
  } else {
    Serve(store, address, settings.check_value);
  }
  return 0;
} catch (const std::exception& error) {
  engine::Log(error.what());
  return 1;
}
