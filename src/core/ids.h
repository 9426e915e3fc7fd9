#pragma once

// Rows that the code of several subsystems names.

namespace ids {

// In a price, these stand for resources instead of raw materials.
inline constexpr int kGold = -1;
inline constexpr int kIron = -2;
inline constexpr int kWood = -3;
inline constexpr int kFame = -4;

// Quests.
inline constexpr int kMainStory = 0;

// Raw materials.
inline constexpr int kFirstDust = 32;
inline constexpr int kFirstPrayerStone = 46;  ///< One per weather follows.
inline constexpr int kCrystalPicture = 64;    ///< Lends its picture to magic crystals.

// Consumables.
inline constexpr int kReturnScroll = 0;
inline constexpr int kPunch = 22;
inline constexpr int kOtherWorldEcho = 23;

}  // namespace ids
