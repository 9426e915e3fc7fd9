#pragma once

#include <array>
#include <cstdint>

/// Rows of the tables that the rules of followers and equipment name.
namespace model::ids {

// Affixes.
inline constexpr std::int16_t kGiftWisdomAffix = 50;
inline constexpr std::int16_t kFlameStrikeAffix = 58;
inline constexpr std::int16_t kResonanceLabel = 82;
inline constexpr std::int16_t kThreeSocketsLabel = 85;
inline constexpr std::int16_t kFourSocketsLabel = 86;
inline constexpr std::int16_t kHighInlayLabel = 87;
inline constexpr std::int16_t kUniqueLabel = 111;
inline constexpr std::int16_t kHarmonicLabel = 143;
inline constexpr std::int16_t kSwallowLabel = 144;
inline constexpr std::int16_t kEnchantLabel = 145;

// Equipment templates.
inline constexpr std::int16_t kFlameStrike = 34;
inline constexpr std::int16_t kFlameStrikeVariant = 219;
inline constexpr std::int16_t kWisdomGiftHead = 218;

// Raw materials.
inline constexpr int kAttributeDust = 32;
inline constexpr int kAttackDust = 33;
inline constexpr int kCriticalDust = 34;
inline constexpr int kDefenceDust = 35;
inline constexpr int kLifeDust = 36;
inline constexpr int kManaDust = 37;
inline constexpr int kSkillDust = 38;
inline constexpr int kSpecialDust = 39;

/// A legendary template and a material that salvaging it gives back.
struct LegendMaterial {
  std::int16_t equipment;
  int raw_item;
};
inline constexpr std::array<LegendMaterial, 6> kLegendMaterials = {
    {{136, 40}, {137, 41}, {138, 42}, {139, 43}, {140, 44}, {140, 45}}};

/// The consumable before the advance stones: a template's stone is this + `BaseLevel` / 15.
inline constexpr int kBeforeAdvanceStones = 58;

// Statuses.
inline constexpr std::int16_t kBurning = 1;
inline constexpr std::int16_t kBleeding = 6;
inline constexpr std::int16_t kHardArmor = 15;
inline constexpr std::int16_t kFrostbite = 34;
inline constexpr std::int16_t kWindBlade = 49;

// Professions with rules of their own, beside the passives of the third rank.
inline constexpr std::int16_t kSlowRageSecondRank = 21;
inline constexpr std::int16_t kSlowRageThirdRank = 45;
inline constexpr std::int16_t kDeathKnight = 23;
inline constexpr std::int16_t kDeathKnightThirdRank = 51;
inline constexpr std::int16_t kMeleeHunter = 40;
inline constexpr std::int16_t kTirelessFighter = 52;

}  // namespace model::ids
