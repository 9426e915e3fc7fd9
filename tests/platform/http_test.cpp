/*
 * Runs an HTTP client against a bare listening socket on loopback. The fixture starts the request
 * before the test body runs, and each test then decides what the socket does: answer in part, or
 * close.
 */
#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <cstdlib>
#include <thread>

#include "platform/curl_http.h"

namespace platform {
namespace {

using asio::ip::tcp;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    // Keeps a proxy set in the environment from taking the loopback request.
    setenv("no_proxy", "127.0.0.1", 1);
    request = http.Get("http://127.0.0.1:" + std::to_string(server.local_endpoint().port()));
  }

  engine::HttpResponse Outcome() {
    while (!request->Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request->Poll().value();
  }

  asio::io_context context;
  // Port 0 lets the system pick a free port, which the constructor reads back for the URL.
  tcp::acceptor server{context, {asio::ip::address_v4::loopback(), 0}};
  CurlHttp http;
  std::unique_ptr<engine::HttpRequest> request;
};

TEST_F(HttpTest, GivesTheHeadersWithoutWaitingForTheWholeBody) {
  server.non_blocking(true);
  tcp::socket client(context);
  for (asio::error_code error; !client.is_open(); server.accept(client, error)) {
    ASSERT_FALSE(request->Poll());
  }
  // One of the 999 promised bytes is sent, so a client that waited for the whole body would keep
  // Outcome polling.
  asio::write(client,
              asio::buffer(std::string_view("HTTP/1.1 200 OK\r\nContent-Length: 999\r\n"
                                            "date: Wed, 01 Jan 2025 04:00:00 GMT\r\n\r\n<")));
  EXPECT_EQ(Outcome().Header("Date"), "Wed, 01 Jan 2025 04:00:00 GMT");
}

TEST_F(HttpTest, ARefusedConnectionIsNoAnswer) {
  server.close();
  EXPECT_FALSE(Outcome().answered);
}

}  // namespace
}  // namespace platform
