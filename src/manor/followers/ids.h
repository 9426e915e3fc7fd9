#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace manor {

// Consumables.
inline constexpr int kBookOfOblivion = 65;
/// Followers from this grade on have a recruit token: the consumable numbered grade - 1.
inline constexpr int kFirstTokenGrade = 3;

/// A story follower who can be reset, and the profession to return to.
struct StoryOrigin {
  std::string_view name;
  std::int16_t profession;
};
inline constexpr std::array<StoryOrigin, 2> kStoryOrigins{{{"艾琳", 1}, {"米尔·美食", 7}}};

}  // namespace manor
