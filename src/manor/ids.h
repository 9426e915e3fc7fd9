#pragma once

// Rows that only the manor names.

#include <cstdint>

namespace ids {

// Raw materials of the festival.
inline constexpr std::int16_t kFestivalLeaf = 58;
inline constexpr std::int16_t kFestivalRibbon = 60;

}  // namespace ids
