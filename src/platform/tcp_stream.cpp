/*
 * Runs a non-blocking socket on a thread of its own. Send posts bytes to that thread, which keeps
 * them in an outbox and writes as much as the system takes. What has been received and sent, and
 * how the connection fares, collects in news_ until the owner calls Take. A failure closes the
 * socket, and nothing here connects again.
 */
#include "platform/tcp_stream.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace platform {

/// The socket and the outbox belong to the thread; the news are shared under the mutex.
class TcpStream::Worker {
 public:
  Worker(const std::string& address, std::uint16_t port) {
    // Runs before the thread starts, so the two never touch the socket at once, even if a bad
    // address fails here.
    Connect(address, port);
    thread_ = std::thread([this] { io_.run(); });
  }

  ~Worker() {
    // Posted behind earlier Sends, so those still get their try at writing before the loop stops.
    asio::post(io_, [this] { io_.stop(); });
    thread_.join();
  }

  void Send(std::string bytes) {
    asio::post(io_, [this, bytes = std::move(bytes)]() mutable {
      outbox_.push_back(std::move(bytes));
      // Before the connection is made, or while the system has no room, the bytes wait until the
      // connect handler or WaitForRoom calls Write.
      if (open_ && !waiting_for_room_) Write();
    });
  }

  News Take() {
    const std::lock_guard lock(mutex_);
    fresh_ = false;
    // Bytes and count start afresh, while connected and failure stay for every later Take.
    return {news_.connected, std::exchange(news_.bytes, {}), std::exchange(news_.sent, 0),
            news_.failure};
  }

  bool WaitForNews(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return fresh_; });
  }

 private:
  static constexpr std::size_t kReadSize = 1 << 20;

  template <class Change>
  void Report(Change change) {
    const std::lock_guard lock(mutex_);
    change(news_);
    fresh_ = true;
    changed_.notify_all();
  }

  void Fail(Failure failure, const asio::error_code& error) {
    // Closing the socket cancels the pending operations, whose handlers then come here; ignoring
    // them keeps the first failure.
    if (error == asio::error::operation_aborted) return;
    engine::Log("The connection has ended: " + error.message());
    open_ = false;
    asio::error_code ignored;
    socket_.close(ignored);
    Report([failure](News& news) { news.failure = failure; });
  }

  void Connect(const std::string& address, std::uint16_t port) {
    asio::error_code error;
    const asio::ip::tcp::endpoint peer(asio::ip::make_address_v4(address, error), port);
    if (error) return Fail(Failure::kConnect, error);
    socket_.async_connect(peer, [this](asio::error_code error) {
      // Otherwise write_some would hold up the thread, and reading with it, until there is room.
      if (!error) socket_.non_blocking(true, error);
      if (!error) socket_.set_option(asio::ip::tcp::no_delay(true), error);
      if (error) return Fail(Failure::kConnect, error);
      open_ = true;
      Report([](News& news) { news.connected = true; });
      Read();
      Write();
    });
  }

  void Read() {
    socket_.async_read_some(asio::buffer(chunk_), [this](asio::error_code error, std::size_t size) {
      if (error) return Fail(Failure::kReceive, error);
      Report([&](News& news) { news.bytes.append(chunk_.data(), size); });
      // A write may have failed and closed the socket while this handler was queued.
      if (open_) Read();
    });
  }

  void Write() {
    while (!outbox_.empty()) {
      asio::error_code error;
      // Skips what has gone already: after 4 bytes of 10 this offers the other 6.
      const std::size_t size = socket_.write_some(asio::buffer(outbox_.front()) + written_, error);
      if (error == asio::error::would_block) return WaitForRoom();
      if (error) return Fail(Failure::kSend, error);
      written_ += size;
      if (written_ == outbox_.front().size()) {
        outbox_.pop_front();
        written_ = 0;
      }
      // Doesn't set fresh_, so progress in sending alone never wakes WaitForNews.
      const std::lock_guard lock(mutex_);
      news_.sent += size;
    }
  }

  void WaitForRoom() {
    waiting_for_room_ = true;
    socket_.async_wait(asio::socket_base::wait_write, [this](asio::error_code error) {
      waiting_for_room_ = false;
      if (error) return Fail(Failure::kSend, error);
      if (open_) Write();
    });
  }

  asio::io_context io_;
  // Keeps run from returning while no operation is pending, as after a failure, so posted work
  // still gets done.
  asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
  asio::ip::tcp::socket socket_{io_};
  std::vector<char> chunk_ = std::vector<char>(kReadSize);
  std::deque<std::string> outbox_;
  std::size_t written_ = 0;  ///< Of the outbox's first entry.
  bool open_ = false;
  bool waiting_for_room_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  News news_;
  bool fresh_ = false;

  std::thread thread_;
};

TcpStream::TcpStream(const std::string& address, std::uint16_t port)
    : worker_(std::make_unique<Worker>(address, port)) {}

TcpStream::~TcpStream() = default;

void TcpStream::Send(std::string bytes) { worker_->Send(std::move(bytes)); }
TcpStream::News TcpStream::Take() { return worker_->Take(); }
bool TcpStream::WaitForNews(std::chrono::milliseconds limit) { return worker_->WaitForNews(limit); }

}  // namespace platform
