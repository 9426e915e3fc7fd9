/*
 * Accepts peers on one asio loop and carries messages between their sockets and their sessions.
 * Bytes read go through the splitter to the session, whose replies are framed, queued and written
 * one at a time; when the queue is empty, handling resumes with what the splitter still holds.
 * Everything runs on the thread that calls Listen, so the shared Lobby needs no lock. A timer
 * beside the acceptor polls the database for notices.
 */
#include "server/listener.h"

#include <fmt/chrono.h>
#include <poll.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <csignal>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "online/net/framing.h"

namespace server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kTimeToLogIn = 30s;
constexpr auto kTimeToHangUp = 5s;
constexpr auto kNoticePeriod = 250ms;
constexpr auto kAcceptRetry = 100ms;
/// The most that is kept of a message from a peer that has not logged in.
constexpr std::size_t kLongestGreeting = 8 << 10;

bool IsWholeWebRequest(std::string_view bytes) {
  return (bytes.starts_with("GET ") || bytes.starts_with("HEAD ")) &&
         bytes.find("\r\n\r\n") != std::string_view::npos;
}

std::string DateResponse(std::chrono::system_clock::time_point now) {
  return fmt::format(
      "HTTP/1.1 200 OK\r\nDate: {:%a, %d %b %Y %H:%M:%S} GMT\r\n"
      "Content-Length: 0\r\nConnection: close\r\n\r\n",
      fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
}

/// One peer. It lives as long as an operation on its socket is under way.
class Connection : public Line, public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Lobby& lobby)
      : socket_(std::move(socket)), lobby_(lobby), session_(lobby, *this) {}

  // Kept apart from the constructor because weak_from_this and shared_from_this work only once a
  // shared_ptr owns the object.
  void Start() {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.set_option(asio::socket_base::keep_alive(true), ignored);
    CloseUnlessLoggedInAfter(kTimeToLogIn);
    Read();
  }

  void Send(const online::InPut& message) override { Queue(online::Frame(message)); }
  // This closes only a session that has already left its account, since the timer spares one that
  // is logged in. Setting it replaces the login deadline.
  void HangUp() override { CloseUnlessLoggedInAfter(kTimeToHangUp); }
  /// The system knows of the peer's end as soon as it arrives, behind the bytes not yet read.
  bool StillThere() override {
    pollfd peer{.fd = socket_.native_handle(), .events = POLLRDHUP};
    // The zero timeout makes this a glance that never blocks the loop.
    poll(&peer, 1, 0);
    return (peer.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0;
  }

 private:
  // Closing the socket cancels its pending operations, whose handlers then call this again; the
  // second call changes nothing. Leaving at once takes the session out of the lobby before the
  // object dies.
  void Close() {
    asio::error_code ignored;
    socket_.close(ignored);
    session_.Leave();
  }

  void CloseUnlessLoggedInAfter(std::chrono::seconds time) {
    deadline_.expires_after(time);
    // The weak pointer keeps the timer from prolonging the life of a connection that has ended. A
    // wait replaced by a later one ends with an error and does nothing.
    deadline_.async_wait([weak = weak_from_this()](asio::error_code error) {
      const auto self = weak.lock();
      if (!error && self && !self->session_.logged_in()) self->Close();
    });
  }

  void Read() {
    reading_ = true;
    socket_.async_read_some(asio::buffer(chunk_), [this, self = shared_from_this()](
                                                      asio::error_code error, std::size_t size) {
      reading_ = false;
      if (error) return Close();
      splitter_.Append({chunk_.data(), size});
      Proceed();
    });
  }

  // An exception that got past here would leave the loop's run() and end the service for everyone;
  // caught, it costs one peer its connection.
  void Proceed() {
    try {
      HandleMessages();
    } catch (const std::exception& error) {
      engine::Log(fmt::format("A client is dropped: {}", error.what()));
      Close();
    }
  }

  /// Nothing is taken from a peer while a reply to it is unsent, so one that never reads can't
  /// fill the memory.
  void HandleMessages() {
    // A reply queued by the session ends the loop, and the write handler calls Proceed again once
    // the queue has drained.
    while (socket_.is_open() && outbox_.empty()) {
      std::optional<std::string> message = splitter_.Next();
      if (!message) return AwaitMore();
      session_.Handle(*std::move(message));
    }
  }

  void AwaitMore() {
    const std::size_t limit = session_.logged_in() ? online::kLongestMessage : kLongestGreeting;
    if (splitter_.rest().size() > limit) throw std::length_error("too long a message");
    if (!session_.logged_in() && IsWholeWebRequest(splitter_.rest())) {
      // Dropping the request keeps it from being answered twice.
      splitter_ = {};
      Queue(DateResponse(lobby_.now()));
      close_when_sent_ = true;
    } else if (!reading_) {
      // A read may still be pending when a notice has just been written. A second one would share
      // its buffer.
      Read();
    }
  }

  void Queue(std::string bytes) {
    outbox_.push_back(std::move(bytes));
    // A longer queue means that a write is under way, and its handler will get to this entry. Two
    // writes at once could mix their bytes. Adding to a deque's end leaves the string being sent
    // in place.
    if (outbox_.size() == 1) Write();
  }

  void Write() {
    asio::async_write(socket_, asio::buffer(outbox_.front()),
                      [this, self = shared_from_this()](asio::error_code error, std::size_t) {
                        if (error || close_when_sent_) return Close();
                        outbox_.pop_front();
                        outbox_.empty() ? Proceed() : Write();
                      });
  }

  tcp::socket socket_;
  Lobby& lobby_;
  Session session_;
  // Takes its executor from the socket, which must therefore be declared before it.
  asio::steady_timer deadline_{socket_.get_executor()};
  std::array<char, 16 << 10> chunk_{};
  online::Splitter splitter_;
  std::deque<std::string> outbox_;
  bool reading_ = false;
  bool close_when_sent_ = false;
};

// Its handlers hold a bare pointer to it, so it must exist for as long as the loop runs.
class Listener {
 public:
  Listener(asio::io_context& io, const tcp::endpoint& address, Lobby& lobby)
      : lobby_(lobby), acceptor_(io, address), retry_(io), notice_timer_(io) {
    Accept();
    WatchNotices();
  }

  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept() {
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error) {
        // No list of connections is kept: the pending read holds the only lasting reference.
        std::make_shared<Connection>(std::move(socket), lobby_)->Start();
        return Accept();
      }
      // Most likely out of file descriptors, until somebody leaves.
      retry_.expires_after(kAcceptRetry);
      retry_.async_wait([this](asio::error_code) { Accept(); });
    });
  }

  /// Notices are posted by another process, straight into the database.
  void WatchNotices() {
    notice_timer_.expires_after(kNoticePeriod);
    notice_timer_.async_wait([this](asio::error_code) {
      try {
        lobby_.DeliverNotices();
      } catch (const std::exception& error) {
        engine::Log(error.what());
      }
      // Re-armed even after a failure, so a database error only delays the notices until a later
      // round.
      WatchNotices();
    });
  }

  Lobby& lobby_;
  tcp::acceptor acceptor_;
  asio::steady_timer retry_;
  asio::steady_timer notice_timer_;
};

}  // namespace

void Listen(const platform::Endpoint& address, Lobby& lobby,
            const std::function<void(const platform::Endpoint&)>& on_listening) {
  asio::io_context io;
  asio::signal_set stop_signals(io, SIGINT, SIGTERM);
  // Stopping makes run() return without waiting for the connections to finish.
  stop_signals.async_wait([&io](asio::error_code, int) { io.stop(); });
  Listener listener(io, {asio::ip::make_address_v4(address.host), address.port}, lobby);
  // The acceptor is already listening here, so whoever is told the address can connect.
  on_listening({address.host, listener.port()});
  io.run();
}

}  // namespace server
