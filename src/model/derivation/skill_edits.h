#pragma once

#include <vector>

#include "model/solo_role.h"

/// The changes to skill copies that affixes, suits and passives share.
namespace model {

using Terms = std::vector<core::AdditionType>;

/// `BuffType`s that equipment singles out. The types up to poison deal damage over time.
inline constexpr int kBurningType = 2;
inline constexpr int kPoisonType = 3;

/// Affixes of one skill pack its row and the effect into their class.
inline int SkillRowOf(const core::Affix& affix) { return affix.AffixClass / 10; }
inline int SkillEffectOf(const core::Affix& affix) { return affix.AffixClass % 10; }

/// Whether the copy is of the same kind as skill row `row`, of whatever rank.
bool Matches(const SoloSkill& skill, int row);
/// The follower's first skill that matches the row, or null.
SoloSkill* FirstMatching(SoloRole& role, int row);

bool HasStatusOfType(const SoloSkill& skill, int buff_type);
/// The value of the skill's status before any equipment.
int StatusBaseValue(const SoloSkill& skill);
/// Adds `percent` of that value, if the skill has a status.
void RaiseStatusValue(SoloSkill& skill, int percent);

core::AdditionType MakeTerm(bool magic, TermScale scale, int value);

/// The most damage terms that twins fill a skill up to, nearly six times what play gives. The
/// game's pieces and suits give a skill at most 178 terms: its two physical terms, the weapon's
/// four physical-to-magic twins, the fire crown's magic-to-physical twin, then sixteen more
/// physical-to-magic twins from the rune punched into the crown, the armour's twelve runes and
/// the runes punched into the necklace and the rings. Twins of the two kinds in turn double the
/// list each time, so that the affixes of a tampered save, or of a mailed piece, which may carry
/// any, would fill the memory.
inline constexpr std::size_t kMostDamageTerms = 1024;
/// Gives every positive magic (or physical) damage term a twin of the other kind, `percent` as big,
/// until the skill holds `kMostDamageTerms` terms.
void AddTwinTerms(SoloRole& role, bool from_magic, int percent);

/// Gives the skill the special boost that an amplification affix describes.
void Amplify(SoloSkill& skill, const core::Affix& affix);

}  // namespace model
