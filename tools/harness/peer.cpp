/*
 * Speaks the game's message protocol over plain blocking sockets, as a client or as the listening
 * end. Peer owns one connection: Send frames a message, and Read collects bytes until the splitter
 * has a whole one. Door listens, and turns each connection it accepts into a Peer.
 */
#include "harness/peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/settings.h"

namespace harness {
namespace {

constexpr timeval kPatience{.tv_sec = 30};

int Checked(int result) {
  // Reads errno, so it must wrap the call directly, with nothing in between.
  if (result < 0) throw std::system_error(errno, std::generic_category(), "socket");
  return result;
}

int NewSocket() { return Checked(socket(AF_INET, SOCK_STREAM, 0)); }

sockaddr_in SocketAddress(const platform::Endpoint& endpoint) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endpoint.port)};
  // Takes a numeric IPv4 address; host names are not looked up.
  inet_pton(AF_INET, endpoint.host.c_str(), &address.sin_addr);
  return address;
}

}  // namespace

Peer::Peer(int socket) : socket_(socket) {
  const int on = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
  setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
}

// The other constructor has finished by the time connect runs, so the destructor still runs if
// connect throws.
Peer::Peer(const platform::Endpoint& address) : Peer(NewSocket()) {
  const sockaddr_in to = SocketAddress(address);
  Checked(connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to));
}

Peer::Peer(Peer&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), splitter_(std::move(other.splitter_)) {}

// Closes one direction only: the other end sees the end of the stream, but its answers can still
// be read.
void Peer::StopSending() const { shutdown(socket_, SHUT_WR); }

void Peer::Close() {
  if (socket_ >= 0) close(std::exchange(socket_, -1));
}

bool Peer::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
    // process. The call may take only part of the bytes, hence the loop.
    const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) return false;
    bytes.remove_prefix(sent);
  }
  return true;
}

std::optional<std::string> Peer::Read() {
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    // Comes before recv because one chunk can hold several messages; waiting for more bytes while
    // one is ready could time out.
    if (auto message = splitter_.Next()) return message;
    const ssize_t size = recv(socket_, chunk.data(), chunk.size(), 0);
    // EAGAIN on a blocking socket means that the receive timeout has run out.
    if (size < 0 && errno == EAGAIN) throw std::runtime_error("the other end is silent");
    if (size <= 0) return std::nullopt;
    splitter_.Append({chunk.data(), static_cast<std::size_t>(size)});
  }
}

void Peer::Send(online::OutPut message) const {
  message.MiMa = core::BuildSettings().check_value;
  Write(online::Frame(message));
}

online::InPut Peer::Receive() {
  std::optional<std::string> text = Read();
  if (!text) throw std::runtime_error("the server has hung up");
  return engine::FromJson<online::InPut>(*std::move(text));
}

online::InPut Peer::Ask(online::OutPut message) {
  // The next message to arrive is taken as the answer, so none may be left unread from before.
  Send(std::move(message));
  return Receive();
}

int Peer::LogIn(std::string account) {
  return Ask({online::ClientType::Login, 0, std::move(account)}).ID;
}

Door::Door() : listening_(NewSocket()) {
  sockaddr_in bound = SocketAddress(address_);
  auto* generic = reinterpret_cast<sockaddr*>(&bound);
  socklen_t size = sizeof bound;
  Checked(bind(listening_.socket_, generic, size));
  Checked(listen(listening_.socket_, SOMAXCONN));
  // Reads back the port really bound, which the system picks itself if port 0 was asked for.
  Checked(getsockname(listening_.socket_, generic, &size));
  address_.port = ntohs(bound.sin_port);
}

Peer Door::Accept() const { return Peer(Checked(accept(listening_.socket_, nullptr, nullptr))); }

}  // namespace harness
