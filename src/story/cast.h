#pragma once

// Who speaks in more than one story line. The others are declared where they speak.

#include <string_view>

namespace story {

struct Speaker {
  std::string_view name;
  std::string_view portrait{};  ///< Empty: none.
};

inline constexpr Speaker kNarrator{"系统"};
inline constexpr Speaker kScene{"剧情对话"};
inline constexpr Speaker kMir{"米尔·美食", "NPCHead/5"};

}  // namespace story
