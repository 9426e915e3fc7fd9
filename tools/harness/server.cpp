/*
 * Restarts the server process, and runs the server program's subcommands as short-lived children
 * on the same database file. Posting mail is such a run, with the mail spelled out as arguments.
 */
#include "harness/server.h"

#include <fmt/core.h>

#include <utility>

namespace harness {

void Server::Restart() {
  // Copied first, because emplace destroys the old process, and the address with it, before
  // building the new one.
  const std::uint16_t port = address().port;
  Kill();
  process_.emplace(database(), port);
}

std::optional<int> Server::Status(std::vector<std::string> arguments) const {
  arguments.insert(arguments.end(), {"--db", database().string()});
  return platform::ChildProcess(online::ServerProgram(), std::move(arguments)).ExitStatus();
}

bool Server::PostMail(std::string_view account, const online::EmailData& mail) const {
  return Post({"--account", std::string(account)}, mail);
}

bool Server::PostMailToAll(const online::EmailData& mail) const { return Post({"--all"}, mail); }

bool Server::Post(std::vector<std::string> recipient, const online::EmailData& mail) const {
  std::vector<std::string> arguments{"mail"};
  arguments.insert(arguments.end(), recipient.begin(), recipient.end());
  arguments.insert(arguments.end(),
                   {"--title", mail.Name, "--text", mail.Content, "--more", mail.MoreContent});
  for (const online::EmailDrop& drop : mail.EmailDropList) {
    // One argument for each drop: 1, 20 and 5 become --reward=1,20,5.
    arguments.push_back(fmt::format("--reward={},{},{}", drop.ItemType, drop.ItemId, drop.Value));
  }
  return Run(std::move(arguments));
}

}  // namespace harness
