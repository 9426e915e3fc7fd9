#pragma once

#include <span>
#include <string_view>

#include "engine/numeric.h"

namespace atlas {

/// The word for a code of the tables; nothing for a code that has none.
inline std::string_view WordFor(std::span<const std::string_view> words, int code) {
  return engine::InRange(words, code) ? words[code] : std::string_view();
}

}  // namespace atlas
