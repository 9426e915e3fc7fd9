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
/// Gives every positive magic (or physical) damage term a twin of the other kind, `percent` as big.
void AddTwinTerms(SoloRole& role, bool from_magic, int percent);

/// Gives the skill the special boost that an amplification affix describes.
void Amplify(SoloSkill& skill, const core::Affix& affix);

}  // namespace model
