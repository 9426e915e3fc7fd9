#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/temp_dir.h"
#include "online/net/local_server.h"
#include "online/net/records.h"

namespace harness {

/// The real game server on loopback, with a database that lasts as long as this object.
class Server {
 public:
  Server() { process_.emplace(database()); }

  const platform::Endpoint& address() const { return process_->address(); }
  std::filesystem::path database() const { return folder_.path() / "server.db"; }

  /// Ends it as a crash would.
  void Kill() { process_->Kill(); }
  /// Holds it still until `Resume`, as a stalled machine would.
  void Pause() { process_->Pause(); }
  void Resume() { process_->Resume(); }
  /// Kills it if it runs, and starts it on the same port and database.
  void Restart();

  /// Runs a subcommand on the database, and returns whether it succeeded.
  bool Run(std::vector<std::string> arguments) const { return Status(std::move(arguments)) == 0; }
  /// Runs a subcommand on the database, and returns its exit status: none if it crashed.
  std::optional<int> Status(std::vector<std::string> arguments) const;
  /// Fails for an account that has never logged in.
  bool PostMail(std::string_view account, const online::EmailData& mail) const;
  bool PostMailToAll(const online::EmailData& mail) const;

 private:
  bool Post(std::vector<std::string> recipient, const online::EmailData& mail) const;

  TempDir folder_;
  std::optional<online::LocalServer> process_;
};

}  // namespace harness
