/*
 * Converts between an endpoint and its text, accepting only a numeric IPv4 address or "localhost"
 * as host.
 */
#include "platform/endpoint.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace platform {

Endpoint Endpoint::Parse(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  Endpoint endpoint{std::string(text.substr(0, colon))};
  if (endpoint.host == "localhost") endpoint.host = kLoopback;
  const std::string_view port = colon == std::string_view::npos ? "" : text.substr(colon + 1);
  // An empty port, as when the colon is missing, is an error here, and so is 70000, which does not
  // fit the field. Comparing `end` also rejects "80x".
  const auto [end, error] = std::from_chars(port.begin(), port.end(), endpoint.port);
  in_addr address{};
  if (error != std::errc() || end != port.end() ||
      inet_pton(AF_INET, endpoint.host.c_str(), &address) != 1) {
    throw std::invalid_argument(fmt::format("\"{}\" is not an IPv4 address and a port", text));
  }
  return endpoint;
}

std::string Endpoint::Text() const { return fmt::format("{}:{}", host, port); }

}  // namespace platform
