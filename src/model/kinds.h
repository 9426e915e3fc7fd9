#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace model {

struct SoloEquipment;
struct SoloRole;
struct Team;

/// Screens and fighters may outlive the list a follower or a piece came from, so both are shared.
using RolePtr = std::shared_ptr<SoloRole>;
using PiecePtr = std::shared_ptr<SoloEquipment>;
using TeamPtr = std::shared_ptr<Team>;

/// What a piece is; each part has a warehouse list of its own.
enum class PartKind : std::uint8_t { Head, Body, Hand, Foot, Arms, Necklace, Ring };
inline constexpr std::array kAllParts = {PartKind::Head, PartKind::Body, PartKind::Hand,
                                         PartKind::Foot, PartKind::Arms, PartKind::Necklace,
                                         PartKind::Ring};

/// Where a follower wears a piece.
enum class Slot : std::uint8_t { Head, Body, Hand, Foot, Arms, Necklace, RingLeft, RingRight };
inline constexpr std::array kAllSlots = {Slot::Head,     Slot::Body,     Slot::Hand,
                                         Slot::Foot,     Slot::Arms,     Slot::Necklace,
                                         Slot::RingLeft, Slot::RingRight};

constexpr PartKind PartOf(Slot slot) {
  return slot >= Slot::RingLeft ? PartKind::Ring : static_cast<PartKind>(slot);
}

/// What a piece's `SlotPointList` holds.
enum class SocketKind : std::uint8_t {
  None = 0,
  Resonance = 1,  ///< Four sockets in place of the base affixes; takes rune words.
  HighInlay = 2,  ///< Three sockets.
  Punched = 3,    ///< Sockets made in the workshop.
  Harmonic = 4,   ///< Two sockets; base affixes count once per harmonic piece worn.
  Swallow = 5,    ///< One socket.
  Enchant = 6,    ///< Four dust slots instead of sockets.
};

/// A follower template's `ProfessionID`. It fixes the energy that the follower's skills use.
enum class BaseClass : std::int16_t {
  Tourist = -1,
  Mage = 0,         ///< Mana.
  Priest = 1,       ///< Mana.
  Hunter = 2,       ///< Focus.
  Assassin = 3,     ///< Energy.
  Warrior = 4,      ///< Rage.
  Fighter = 5,      ///< Battle will.
  Knight = 6,       ///< Holy power.
  DeathKnight = 7,  ///< Rune power.
};

constexpr bool UsesMana(BaseClass base) {
  return base == BaseClass::Mage || base == BaseClass::Priest;
}

/// A profession's `Type`: its job in a team.
enum class ProfessionKind : std::uint8_t {
  Tank,
  Healer,
  MagicAttacker,
  PhysicalAttacker,
  Technique,
  Hybrid,  ///< Fits both kinds of attacker slot.
  Skirmisher,
};

/// The `Addition` of a skill's term: the attribute that it scales with.
enum class TermScale : int { Flat, Attack, Str, Int, Dex, Tec, Con, Level, Speed };

/// An affix row's `AffixType`. `AffixClass` picks the entry within the family.
enum class AffixKind : std::int16_t {
  Attribute = 0,
  Percentage = 1,
  BattleOnly = 2,
  SuitCount = 3,
  SkillModifier = 4,  ///< Class = skill row × 10 + effect.
  StrikeStatus = 5,
  Drawback = 6,
  DamageRule = 7,
  Label = 8,
  RuneWord = 9,
  StatusSpecialty = 10,
  SkillSpecial = 11,  ///< Class = skill row × 10 + effect.
  StrikeBoost = 12,
  StatusTime = 13,
  StatusValue = 14,
  OnlyStatus = 15,
  Amplification = 16,
  Composite = 17,  ///< Two affixes in one: the rows `AffixClass` and `AffixBase`.
  Conversion = 18,
  CappedAttribute = 19,
  TeamStatus = 20,  ///< Class = skill row × 10.
};

/// Followers are graded 0 (D) to 5 (SS).
inline constexpr int kTopGrade = 5;

}  // namespace model
