#pragma once

// What codes, mail and the black market have in common: checking the pieces and followers that
// somebody else describes, and handing them to the player.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "model/solo_equipment.h"

namespace online {

/// A mail, an offer or a code names something that the game can't give.
class BadGift : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws BadGift unless the piece can be loaded and saved, and won't pass for a tampered one.
void RequireSound(const core::SaveEquipment& piece);

/// Adds a line to the log of rewards.
void Announce(std::string text);

/// Derives a piece's values and puts it at the end of its part list, however full that is.
void GivePiece(model::PiecePtr piece);
/// Raises the first base affix and the random affixes to the top level.
void Perfect(model::SoloEquipment& piece);
void SetBaseLevels(model::SoloEquipment& piece, std::int8_t level);
/// Leaves four unfilled random affixes.
void ClearRandomAffixes(model::SoloEquipment& piece);

/// The level of the suits and the resonance pieces that are given away.
inline constexpr int kGiftLevel = 45;

struct SuitPiece {
  std::int16_t equipment;
  std::array<std::int16_t, 2> affixes;
};
/// Gives perfect pieces with two chosen affixes each, as resonance equipment of a variant if one
/// is named.
void GiveSuit(std::span<const SuitPiece> suit, std::optional<int> resonance = {});

struct GiftFollower {
  int role = 0;  ///< Row of the template.
  int grade = model::kTopGrade;
  std::optional<int> profession;  ///< None: the template's.
  /// In tenths: strength, wisdom, agility, technique, stamina.
  std::array<int, 5> growth{};
};
/// Throws BadGift unless the follower can exist, and won't pass for a tampered one.
void RequireSound(const GiftFollower& gift);
/// Adds the follower to the roster.
model::RolePtr GiveFollower(const GiftFollower& gift);

}  // namespace online
