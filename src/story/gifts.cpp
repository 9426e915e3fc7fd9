/*
 * Makes the story's gifts, which have set affixes instead of purely random ones. Each starts as a
 * piece rolled from its template, whose affix lists are then overwritten in whole or in part. Most
 * end in Give, which recomputes the piece and stores it; the shield is recomputed and returned to
 * the caller instead. Recomputing comes after the last change to the affixes, so that what is
 * derived from them matches.
 */
#include "story/gifts.h"

#include <array>
#include <vector>

#include "model/intake.h"
#include "model/solo_equipment.h"
#include "storage_crafting/crafting/ownership.h"
#include "story/ids.h"

namespace story {
namespace {

using model::MakeAffix;
using model::PiecePtr;

constexpr int kGiftLevel = 30;

/// Rows of the affix table.
enum Affix {
  // The values are row numbers handed to MakeAffix, so they must follow the table and can't be
  // renumbered; the gaps are rows that no gift here uses.
  kStrength = 0,
  kCritChance = 7,
  kCritDamage = 8,
  kBodyArmour = 9,
  kArmour = 10,
  kBodyResistance = 11,
  kResistance = 12,
  kLifeSteal = 16,
  kBodyLife = 17,
  kLifeRegeneration = 18,
  kMana = 19,
  kTwoHandedAttack = 24,
  kLife = 32,
  kHeirloom = 35,
  kGreaterStamina = 46,
  kRuneOfWisdom = 50,
  kFlameStrike = 57,
  kRuneOfStrength = 61,
  kResonanceLabel = 82,
  kFourSocketsLabel = 86,
};

struct GreatswordRunes {
  // The second base affix; the first, two-handed attack, is common to all the greatswords.
  Affix base;
  std::array<Affix, model::kRandomAffixCount> random;
};
// Indexed by the value of Greatsword, so both must keep the same order: Bloodthirsty is 1 and
// takes the life steal entry.
constexpr std::array<GreatswordRunes, 3> kGreatswords{{
    {kRuneOfWisdom, {kTwoHandedAttack, kCritChance, kCritDamage, kMana}},
    {kLifeSteal, {kLife, kLifeSteal, kCritChance, kGreaterStamina}},
    {kRuneOfStrength, {kTwoHandedAttack, kCritChance, kCritDamage, kLife}},
}};

core::SoloEquipmentPoint Best(Affix affix) { return MakeAffix(affix, model::kTopAffixLevel); }

/// Never resonance equipment, whose sockets would be at odds with the affixes written over it.
PiecePtr Roll(int id, int level) { return model::MakePiece(id, level, false, true, 0); }

// Takes over the piece. It is recomputed first, since the pointer is given away by the move.
void Give(PiecePtr piece) {
  piece->Recompute();
  model::StoreLast(std::move(piece));
}

}  // namespace

PiecePtr MakePlatisShield() {
  constexpr int kLevel = 10;
  PiecePtr shield = Roll(ids::kPlatisShield, kLevel);
  shield->BasePointList = {Best(kLifeRegeneration)};
  shield->PointList = {Best(kStrength)};
  shield->Lock = true;
  shield->Recompute();
  return shield;
}

void GivePlatisNecklace() {
  PiecePtr necklace = Roll(ids::kPlatisNecklace, 1);
  // Level 0, unlike the gifts made with Best.
  necklace->BasePointList = {MakeAffix(kHeirloom, 0)};
  necklace->PointList.clear();
  necklace->Lock = true;
  Give(std::move(necklace));
}

void GiveKaliyaGloves() {
  constexpr int kSockets = model::kRandomAffixCount;
  PiecePtr gloves = Roll(ids::kPriestGloves, kGiftLevel);
  gloves->BasePointList = {Best(kResonanceLabel),
                           MakeAffix(kFourSocketsLabel, model::kTopAffixLevel, kSockets)};
  // Affix places and sockets get the same count, so each rune set into a socket finds an empty
  // affix place.
  gloves->PointList.assign(kSockets, model::EmptyAffix(-1));
  gloves->SlotPointList.assign(kSockets, model::kEmptySocket);
  // Roll never makes resonance equipment, so the marks of it are set by hand here.
  gloves->XiYou = true;
  gloves->ZhuBao = model::SocketKind::Resonance;
  Give(std::move(gloves));
}

void GiveMirStaff() {
  PiecePtr staff = Roll(ids::kMirStaff, kGiftLevel);
  // Raises the rolled affixes but keeps their kinds; then the last is replaced. `back` needs the
  // roll to have left at least one affix.
  for (core::SoloEquipmentPoint& affix : staff->PointList) affix.PointLevel = model::kTopAffixLevel;
  staff->PointList.back() = Best(kFlameStrike);
  staff->Lock = true;
  Give(std::move(staff));
}

void GiveXueRen() {
  for (const int id :
       {ids::kSnowmanHat, ids::kSnowmanCoat, ids::kSnowmanGloves, ids::kSnowmanBoots}) {
    // Checked piece by piece: a player who has just the hat gets the other three, and one with the
    // full set gets nothing.
    if (storage::FindEquip(id)) continue;
    PiecePtr piece = Roll(id, kGiftLevel);
    if (id == ids::kSnowmanCoat) {
      piece->PointList = {Best(kBodyLife), MakeAffix(kBodyArmour, 1),
                          MakeAffix(kBodyResistance, 1)};
    } else {
      piece->PointList = {Best(kLife), MakeAffix(kArmour, 1), MakeAffix(kResistance, 1)};
    }
    Give(std::move(piece));
  }
}

void GiveGreatsword(Greatsword kind) {
  const GreatswordRunes& runes = kGreatswords.at(static_cast<std::size_t>(kind));
  PiecePtr sword = Roll(ids::kRuneGreatsword, kGiftLevel);
  sword->BasePointList = {Best(kTwoHandedAttack), Best(runes.base)};
  // Drops the rolled affixes, as the loop appends and would otherwise leave them in front.
  sword->PointList.clear();
  for (const Affix affix : runes.random) sword->PointList.push_back(Best(affix));
  Give(std::move(sword));
}

}  // namespace story
