#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/child_process.h"
#include "platform/endpoint.h"

namespace online {

/// What the server prints, followed by its address, once it takes connections.
inline constexpr std::string_view kListeningOn = "listening on ";

/// The server's program, which lies beside the game's.
std::filesystem::path ServerProgram();

/// The game server running on loopback for as long as this object lives.
class LocalServer {
 public:
  /// Returns once it listens; port 0 is any free one. Throws std::runtime_error if it does not.
  explicit LocalServer(const std::filesystem::path& database, std::uint16_t port = 0);

  const platform::Endpoint& address() const { return address_; }
  /// Ends it as a crash would.
  void Kill() { process_.Kill(); }
  /// Holds it still until `Resume`, as a stalled machine would.
  void Pause() { process_.Pause(); }
  void Resume() { process_.Resume(); }

 private:
  platform::ChildProcess process_;
  platform::Endpoint address_;
};

}  // namespace online
