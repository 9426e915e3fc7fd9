/*
 * Checks pieces and followers that are described elsewhere, and builds the ones that are given.
 * Both RequireSound overloads read the game's tables and throw BadGift without changing anything,
 * so a caller can refuse a gift before it takes effect. The giving functions don't repeat those
 * checks. GivePiece is the last step for a piece: levels and affixes are edited first, because it
 * derives the values and then moves the piece into storage.
 */
#include "online/gifts.h"

#include <utility>

#include "core/ui/tips.h"
#include "engine/numeric.h"
#include "model/checks.h"
#include "model/dust.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/solo_role.h"

namespace online {
namespace {

using model::SoloEquipmentPoint;

constexpr float kNewsSeconds = 3;

void Require(bool sound, std::string_view field, int value) {
  if (!sound) throw BadGift(*model::OutOfRange(field, value));
}

/// Only the base affixes of a forged piece go below the lowest level that a random affix has.
void RequireHonestLevels(const std::vector<SoloEquipmentPoint>& affixes, int lowest) {
  // An entry with a negative PointId skips the lower limit, since it holds no affix whose level
  // could be too low. The upper limit still applies to it.
  for (const SoloEquipmentPoint& entry : affixes) {
    const bool too_low = entry.PointId >= 0 && entry.PointLevel < lowest;
    Require(!too_low && entry.PointLevel <= model::kTopAffixLevel, "PointLevel", entry.PointLevel);
  }
}

// Converts before dividing, so that the fraction survives: 15 gives 1.5, where integer division
// would give 1.
float Rate(int tenths) { return static_cast<float>(tenths) / 10; }

}  // namespace

void RequireSound(const core::SaveEquipment& piece) {
  if (const model::Problem problem = model::CheckPiece(piece)) throw BadGift(*problem);
  Require(piece.EquipmentLevel <= model::kHighestPieceLevel, "EquipmentLevel",
          piece.EquipmentLevel);
  RequireHonestLevels(piece.BasePointList, model::kWorstForgedAffixLevel);
  RequireHonestLevels(piece.PointList, model::kLowestAffixLevel);
  // Dust slots hold what feeding gives them, and sockets a rune or nothing.
  const bool dust = model::HoldsDust(static_cast<model::SocketKind>(piece.ZhuBao),
                                     core::Game().EquipmentList[piece.ID]);
  // The same list is read in two ways: as amounts of dust from 0 to kMostDust, or as sockets that
  // start at kEmptySocket. The first bad entry ends the check, and its value goes into the error.
  for (const int socket : piece.SlotPointList) {
    const bool sound =
        dust ? socket >= 0 && socket <= model::kMostDust : socket >= model::kEmptySocket;
    Require(sound, "SlotPointList", socket);
  }
}

void Announce(std::string text) { core::NewPoint(std::move(text), kNewsSeconds); }

void GivePiece(model::PiecePtr piece) {
  // Has to precede the move, which leaves `piece` empty.
  piece->Recompute();
  model::StoreLast(std::move(piece));
}

void Perfect(model::SoloEquipment& piece) {
  // A piece may come without base affixes, and front() on an empty vector is undefined. Further
  // base affixes keep their levels.
  if (!piece.BasePointList.empty()) piece.BasePointList.front().PointLevel = model::kTopAffixLevel;
  for (SoloEquipmentPoint& entry : piece.PointList) entry.PointLevel = model::kTopAffixLevel;
}

void SetBaseLevels(model::SoloEquipment& piece, std::int8_t level) {
  for (SoloEquipmentPoint& entry : piece.BasePointList) entry.PointLevel = level;
}

void ClearRandomAffixes(model::SoloEquipment& piece) {
  // Replaces what was there, so that the list has exactly kRandomAffixCount entries, which a
  // caller can then overwrite by index.
  piece.PointList.assign(model::kRandomAffixCount, model::EmptyAffix(-1));
}

void GiveSuit(std::span<const SuitPiece> suit, std::optional<int> resonance) {
  for (const SuitPiece& entry : suit) {
    model::PiecePtr piece = model::MakePiece(entry.equipment, kGiftLevel, false, true, 1);
    // The chosen affixes start at level 0 because Perfect raises the whole list right after.
    piece->PointList = {model::MakeAffix(entry.affixes[0], 0),
                        model::MakeAffix(entry.affixes[1], 0), model::EmptyAffix(),
                        model::EmptyAffix()};
    Perfect(*piece);
    // Tests whether a variant is named, not its value, so variant 0 counts too.
    if (resonance) model::SetXY(*piece, *resonance);
    GivePiece(std::move(piece));
  }
}

void RequireSound(const GiftFollower& gift) {
  const core::Manage& game = core::Game();
  // Comes first because the role is used as an index into RoleList below.
  Require(engine::InRange(game.RoleList, gift.role), "template", gift.role);
  Require(gift.grade >= 0 && gift.grade <= model::kTopGrade, "grade", gift.grade);
  if (gift.profession) {
    // A tourist has no energy for a profession's skills.
    const bool is_tourist = game.RoleList[gift.role].ProfessionID < 0;
    Require(!is_tourist && engine::InRange(game.ProfessionList, *gift.profession), "profession",
            *gift.profession);
  }
  for (const int tenths : gift.growth) {
    Require(tenths >= 0 && Rate(tenths) <= model::kHighestHonestGrowth, "growth", tenths);
  }
}

model::RolePtr GiveFollower(const GiftFollower& gift) {
  model::RolePtr role = model::NewRole(gift.role, gift.grade);
  if (gift.profession) role->Professionid = static_cast<std::int16_t>(*gift.profession);
  // The names follow the order of the growth array, so reordering either side would swap
  // attributes without an error.
  const auto [strength, wisdom, agility, technique, stamina] = gift.growth;
  role->StrGrowUp = Rate(strength);
  role->IntGrowUp = Rate(wisdom);
  role->DexGrowUp = Rate(agility);
  role->TecGrowUp = Rate(technique);
  role->ConGrowUp = Rate(stamina);
  // These calls come after the profession and the growth rates are replaced, so that they work on
  // the gift's values and not on the template's.
  role->LearnSkills();
  role->UpData();
  return role;
}

}  // namespace online
