#pragma once

// How messages are told apart on the wire: each ends with "-ok-", in any letter case.

#include <optional>
#include <string>
#include <string_view>

#include "online/net/protocol.h"

namespace online {

inline constexpr std::string_view kTerminator = "-ok-";
/// The one message that is not JSON.
inline constexpr std::string_view kKeepAlive = "x";
/// Several times the largest save. Neither side keeps more of one message.
inline constexpr std::size_t kLongestMessage = 64 << 20;

// A message's bytes. A terminator inside one of its texts is hidden behind a JSON escape.
std::string Frame(const OutPut& message);
std::string Frame(const InPut& message);

/// Cuts a stream of bytes into messages, wherever the reads happen to end.
class Splitter {
 public:
  void Append(std::string_view bytes) { buffer_.append(bytes); }
  /// The next whole message that is not empty, without its terminator.
  std::optional<std::string> Next();
  /// The bytes that Next has not yet given out.
  std::string_view rest() const { return std::string_view(buffer_).substr(begin_); }

 private:
  std::string buffer_;
  std::size_t begin_ = 0;
  std::size_t searched_ = 0;  ///< No terminator starts between `begin_` and here.
};

}  // namespace online
