#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/net/framing.h"
#include "platform/endpoint.h"

namespace harness {

/// One end of a connection, worked by hand with blocking calls: another player, a bad client, or
/// a server that the game has never met. Throws std::runtime_error when the other end stays silent.
class Peer {
 public:
  explicit Peer(const platform::Endpoint& address);
  Peer(Peer&& other) noexcept;
  Peer& operator=(Peer&&) = delete;
  ~Peer() { Close(); }

  /// False once the other end has gone.
  bool Write(std::string_view bytes) const;
  /// The next message without its terminator; nothing once the other end has gone.
  std::optional<std::string> Read();
  /// Ends this side of the connection, and goes on reading what the other side sends.
  void StopSending() const;
  void Close();

  // As a client.

  /// Sends a message with the build's check value.
  void Send(online::OutPut message) const;
  online::InPut Receive();
  online::InPut Ask(online::OutPut message);
  /// Returns the player's id.
  int LogIn(std::string account);

 private:
  friend class Door;
  explicit Peer(int socket);

  int socket_;
  online::Splitter splitter_;
};

/// A free port on loopback at which a Peer can play the server.
class Door {
 public:
  Door();

  const platform::Endpoint& address() const { return address_; }
  Peer Accept() const;

 private:
  Peer listening_;
  platform::Endpoint address_{platform::kLoopback};
};

}  // namespace harness
