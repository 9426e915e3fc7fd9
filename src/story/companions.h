#pragma once

// The followers who join through the story.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/kinds.h"

namespace story {

struct Companion {
  struct Growth {
    float strength, wisdom, agility, technique, stamina;
  };

  std::string_view name;
  int role_id;
  Growth growth;
  std::optional<std::int16_t> profession{};  ///< None: the template's.
  std::uint8_t attack_tactic = 0;
  std::uint8_t heal_tactic = 0;
};

inline constexpr std::uint8_t kAttackWeakest = 1;
inline constexpr std::uint8_t kHealThreatened = 2;

namespace companions {

inline constexpr Companion kPlatis{"普拉提斯", 5, {4, 3, 3.4f, 3.2f, 4.2f}, {}, kAttackWeakest};
inline constexpr Companion kAiLin{
    "艾琳", 7, {3.2f, 4.2f, 3.4f, 4.5f, 3.3f}, {}, kAttackWeakest, kHealThreatened};
inline constexpr Companion kJialiya{"佳莉娅", 7, {3, 4.2f, 3.4f, 4.5f, 3}, 24};
inline constexpr Companion kKaliya{"卡利亚", 22, {4, 4, 3, 3.9f, 3.3f}, 22};
inline constexpr Companion kMir{"米尔·美食",    23, {3.2f, 4.2f, 3.5f, 3.2f, 3}, 7, kAttackWeakest,
                                kHealThreatened};
inline constexpr Companion kKaerDanny{"凯尔丹尼", 24, {3.4f, 3.2f, 2.7f, 2.8f, 5}, 23};
inline constexpr Companion kDiana{"戴安娜", 25, {3.2f, 2.8f, 3, 4.2f, 2.7f}, 15};
inline constexpr Companion kLeiSi{"雷斯", 26, {4.2f, 3.5f, 3.2f, 3.7f, 4.1f}, 52};
inline constexpr Companion kStar{"星辰", 27, {3.8f, 3.8f, 3.8f, 3.8f, 4}, 18};

}  // namespace companions

/// Adds a companion to the roster: of the top grade, and never to be dismissed.
model::RolePtr Recruit(const Companion& companion);
/// The same, and tells the player.
model::RolePtr Join(const Companion& companion);

}  // namespace story
