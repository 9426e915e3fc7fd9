/*
 * Grants the bonuses of the suits that the follower wears enough pieces of. ApplySuits compares
 * each suit's count with its condition and passes the suit's affix to ApplySuitBonus, which
 * unfolds composite rows and hands most of the work to SuitPoint. It must run after SEUp has seen
 * every piece, as that fills `SuitList` and `AddSuit`, and before ApplyParkedToTerms, as a bonus
 * may park an entry.
 */
#include <algorithm>

#include "model/arithmetic.h"
#include "model/derivation/derivation.h"
#include "model/derivation/skill_edits.h"
#include "model/ids.h"

namespace model {
namespace {

constexpr StrikeStatus kWindBlade = {.buff_id = ids::kWindBlade,
                                     .magic = true,
                                     .buff_type = 35,
                                     .addition = 10,
                                     .add_type = 1,
                                     .tenths = 30};

/// The lower of armour and resistance catches up with the other.
void EvenDefences(SoloRole& role) {
  // `higher` is fixed before the other value changes. Armour 300, resistance 900 and level 40 add
  // min(600, 400), so armour becomes 700; equal values add 0.
  const int higher = std::max(role.Armor, role.Res);
  int& lower = role.Armor < role.Res ? role.Armor : role.Res;
  lower += static_cast<int>(std::min<std::int64_t>(std::int64_t{higher} - lower, 10 * role.Level));
}

void ApplyAttributeBonus(SoloRole& role, const core::Affix& affix) {
  if (affix.AffixClass == 8) RaiseChance(role.Crit, affix.AffixBase);
  if (affix.AffixClass == 28 && role.Base() == BaseClass::Assassin)
    role.MPUp += affix.AffixBase + 1;
  if (affix.AffixClass == 29) EvenDefences(role);
}

/// A strike status that the follower already has scales with speed instead.
void GrantWindBlade(SoloRole& role, int value) {
  if (role.AddBuff.BuffId >= 1) {
    // The status keeps its id, value and time; only the attribute that it scales with changes.
    role.AddBuff.Addition = kWindBlade.addition;
  } else {
    SetStrikeStatus(role, kWindBlade, value);
  }
}

void ApplyStatusBonus(SoloSkill& skill, const core::Affix& affix) {
  if (affix.AffixClass == 0 && HasStatusOfType(skill, kPoisonType)) {
    // Takes its share of the time reached so far, so it compounds with bonuses from pieces, unlike
    // the poison bonus in ApplyStatusSpecialty.
    AddFinite(skill.BuffTime, PercentOfTime(skill.BuffTime, affix.AffixBase));
  } else if (affix.AffixClass == 1 && HasStatusOfType(skill, kBurningType)) {
    // The percentage is of `BuffValue` itself, so an unset zero would yield no bonus.
    skill.FillStatusValue();
    AddSaturating(skill.BuffValue, Percent<std::int64_t>(skill.BuffValue, affix.AffixBase));
  }
}

void ApplySkillBonus(SoloSkill& skill, const core::Affix& affix) {
  switch (SkillEffectOf(affix)) {
    case 3:
      skill.LgnoreRes = true;
      break;
    case 5:  // More damage against the slowed.
      // Overwrites any boost that the skill had, as a skill holds one at a time.
      skill.MoreType = 1;
      skill.BuffAddition = 8;
      skill.BuffAdditionValue = affix.AffixBase;
      break;
    case 8:  // Prolongs a status on the target.
      skill.MoreType = 12;
      skill.BuffAddition = affix.AffixBase;
      skill.BuffAdditionValue = affix.LineGrowUp;
      break;
    default:
      break;
  }
}

/// Applies an affix row as a suit's bonus, or as half of one. Its `AffixBase` is its value.
void SuitPoint(SoloRole& role, const core::Affix& affix) {
  // There is no case for composite rows, so a half that is composite itself has no effect.
  switch (KindOf(affix)) {
    case AffixKind::Attribute:
      ApplyAttributeBonus(role, affix);
      break;
    case AffixKind::BattleOnly:
      // Class 7 keeps its value in `IndexGrowUp` instead of `AffixBase`.
      role.BattlePoint.push_back(
          MakeAffix(affix.AffixId, 0, affix.AffixClass == 7 ? affix.IndexGrowUp : affix.AffixBase));
      break;
    case AffixKind::StrikeStatus:
      if (affix.AffixClass == 3) GrantWindBlade(role, affix.AffixBase);
      break;
    case AffixKind::DamageRule:
      // Twins the terms at once instead of parking the affix, so the parked twins later find these
      // among the skill's terms.
      if (affix.AffixClass <= 1) AddTwinTerms(role, affix.AffixClass == 1, affix.AffixBase);
      break;
    case AffixKind::StatusSpecialty:
      for (SoloSkill& skill : role.Skills) ApplyStatusBonus(skill, affix);
      break;
    case AffixKind::SkillSpecial:
      if (SoloSkill* skill = FirstMatching(role, SkillRowOf(affix))) ApplySkillBonus(*skill, affix);
      break;
    case AffixKind::Amplification:
      for (SoloSkill& skill : role.Skills) {
        // The class is a plain skill row, and every skill of that kind is amplified, not just the
        // first.
        if (Matches(skill, affix.AffixClass)) Amplify(skill, affix);
      }
      break;
    default:
      break;
  }
}

/// A suit's own affix can do a few things more than half of a composite one.
void ApplySuitBonus(Derivation& run, const core::Affix& affix) {
  const AffixKind kind = KindOf(affix);
  const int effect = SkillEffectOf(affix);
  if (kind == AffixKind::Composite) {
    // Class and base are the ids of the two halves; each half brings its own value.
    SuitPoint(run.role, AffixRow(affix.AffixClass));
    SuitPoint(run.role, AffixRow(affix.AffixBase));
  } else if (kind == AffixKind::CappedAttribute) {
    ApplyAttributeBonus(run.role, affix);
  } else if (kind == AffixKind::SkillSpecial && (effect == 7 || effect == 9)) {
    // SuitPoint has no case for these two effects. Effect 9 ends up in `run.MorePoint`, with
    // `AffixBase` as the entry's value.
    ApplySkillAffix(run, affix, MakeAffix(affix.AffixId, 0, affix.AffixBase));
  } else {
    SuitPoint(run.role, affix);
  }
}

}  // namespace

void ApplySuits(Derivation& run) {
  for (const RoleSuit& progress : run.role.SuitList) {
    const core::Suit& suit = core::Game().SuitList.at(progress.SuitID);
    // With `AddSuit` 1, three pieces meet a condition of four. The bonus is granted once, however
    // far the count exceeds the condition.
    if (progress.SuitValue + run.role.AddSuit >= suit.SuitCondition) {
      ApplySuitBonus(run, AffixRow(suit.AffixID));
    }
  }
}

}  // namespace model
