#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// A TCP connection that a thread of its own serves, so that its owner never waits for the peer.
class TcpStream {
 public:
  enum class Failure { kNone, kConnect, kSend, kReceive };

  struct News {
    bool connected = false;            ///< The connection was made; it stays set after a failure.
    std::string bytes;                 ///< Received since the last Take, and before any failure.
    std::size_t sent = 0;              ///< How many bytes have gone out since the last Take.
    Failure failure = Failure::kNone;  ///< The peer's closing is a failure to receive.
  };

  /// Begins to connect to an IPv4 address.
  TcpStream(const std::string& address, std::uint16_t port);
  /// Closes the connection. What the system takes at once of the queued bytes still goes out.
  ~TcpStream();

  /// Queues bytes, also while still connecting.
  void Send(std::string bytes);
  News Take();
  /// Blocks until the connection is made, bytes arrive or it fails, unless that has happened since
  /// the last Take. False when `limit` passed first.
  bool WaitForNews(std::chrono::milliseconds limit);

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
