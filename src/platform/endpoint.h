#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// An IPv4 address and a port.
struct Endpoint {
  std::string host;
  std::uint16_t port = 0;

  /// Reads "HOST:PORT". Throws std::invalid_argument.
  static Endpoint Parse(std::string_view text);
  std::string Text() const;
};

inline constexpr const char* kLoopback = "127.0.0.1";

}  // namespace platform
