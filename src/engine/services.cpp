/*
 * Finds a response header by a linear search that ignores letter case, the first match winning.
 */
#include "engine/services.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  // Taking unsigned char keeps bytes above 0x7f valid for std::tolower.
  const auto same_letter = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, same_letter)) return value;
  }
  return std::nullopt;
}

}  // namespace engine
