/*
 * Puts messages on the wire and cuts the received stream apart again. Frame writes JSON, hides
 * terminators within it and adds the real one; Splitter::Next searches with the same
 * FindTerminator, so both directions agree on what ends a message.
 */
#include "online/net/framing.h"

#include <algorithm>

namespace online {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

std::size_t FindTerminator(std::string_view text, std::size_t from) {
  // The size check keeps the reads up to at + 3 inside the text.
  for (std::size_t at = text.find('-', from);
       at != kNowhere && at + kTerminator.size() <= text.size(); at = text.find('-', at + 1)) {
    const bool o = text[at + 1] == 'o' || text[at + 1] == 'O';
    const bool k = text[at + 2] == 'k' || text[at + 2] == 'K';
    if (o && k && text[at + 3] == '-') return at;
  }
  return kNowhere;
}

/// In JSON a terminator can only stand inside a string, where its first hyphen may be escaped.
std::string Terminated(std::string_view json) {
  std::string bytes;
  bytes.reserve(json.size() + kTerminator.size());
  for (std::size_t at = 0; (at = FindTerminator(json, 0)) != kNowhere; json.remove_prefix(at + 1)) {
    bytes.append(json.substr(0, at)).append("\\u002d");
  }
  bytes.append(json).append(kTerminator);
  return bytes;
}

}  // namespace

std::string Frame(const OutPut& message) {
  return Terminated(engine::ToJson(message, engine::JsonStyle::kPretty));
}

std::string Frame(const InPut& message) { return Terminated(engine::ToJson(message)); }

std::optional<std::string> Splitter::Next() {
  for (std::size_t end = 0; (end = FindTerminator(buffer_, searched_)) != kNowhere;) {
    std::string message = buffer_.substr(begin_, end - begin_);
    begin_ = searched_ = end + kTerminator.size();
    if (!message.empty()) return message;
  }
  if (begin_ > 0) {
    // Swapping gives back the room that a large message took.
    buffer_.substr(begin_).swap(buffer_);
    begin_ = 0;
  }
  // The last three bytes may begin a terminator: with ab-ok buffered, the search resumes at 2, on
  // the hyphen.
  searched_ = buffer_.size() - std::min(buffer_.size(), kTerminator.size() - 1);
  return std::nullopt;
}

}  // namespace online
