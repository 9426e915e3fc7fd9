/*
 * Applies the affixes that were put aside in `run.MorePoint`, because they read attributes or
 * skill terms that other equipment may still change. ApplyParkedToTerms walks that list in order
 * and edits the role, its strike status and its skills' damage terms. ApplyParkedToDamage needs
 * `d` and `p` of each skill to be filled already, and settles which defences the skill ignores.
 */
#include <algorithm>

#include "model/arithmetic.h"
#include "model/derivation/derivation.h"
#include "model/derivation/skill_edits.h"
#include "model/ids.h"

namespace model {
namespace {

/// The longest attack interval of a light weapon.
constexpr int kLightWeaponTime = 9;

void ApplyTrait(SoloRole& role, const core::Affix& affix, int v) {
  const bool warrior = role.Base() == BaseClass::Warrior;
  switch (affix.AffixClass) {
    case 31:
      if (warrior) AddWrapping(role.CritD, std::int64_t{affix.AffixBase} * role.Mp);
      break;
    // Trades the whole critical chance for critical damage: with `v` 2 and `Crit` 30, `CritD`
    // gains 60. Chance from a class 34 entry further down the list is added after the reset and
    // stays.
    case 32:
      AddWrapping(role.CritD, std::int64_t{v} * role.Crit);
      role.Crit = 0;
      break;
    case 33:
      if (role.Int > role.Att) {
        // The gain closes the gap to `Int` but is capped by level: `Int` 900, `Att` 500 and level
        // 30 give min(400, 300), so `Att` becomes 800.
        AddSaturating(role.Att,
                      std::min<std::int64_t>(std::int64_t{role.Int} - role.Att, 10 * role.Level));
      }
      break;
    case 34:
      // Multiplying before dividing keeps the fraction: base 3 and `Mp` 25 give 75 / 10 = 7.
      if (warrior) AddWrapping(role.Crit, std::int64_t{affix.AffixBase} * role.Mp / 10);
      break;
    case 35:
      if (role.Base() == BaseClass::Assassin && role.Speed >= 5 * role.Level &&
          !role.ArmsEquipment->IsEmpty() && role.BaseTime <= kLightWeaponTime) {
        role.BaseTime = 0;
      }
      break;
    default:
      break;
  }
}

/// A skill keeps one point of damage, so that it still hits and applies its status.
void RemoveDirectDamage(SoloRole& role) {
  // Skills without damage terms stay without them. Entries later in the parked list work on the
  // single point that is left.
  for (SoloSkill& skill : role.Skills) {
    if (!skill.DamageTypeList.empty()) skill.DamageTypeList = {MakeTerm(true, TermScale::Flat, 1)};
  }
}

// The share is taken of each term as it stands, so 200 with an `AffixBase` of 15 becomes 230.
void RaiseFinalDamage(SoloRole& role, const core::Affix& affix) {
  for (SoloSkill& skill : role.Skills) {
    if (!Matches(skill, SkillRowOf(affix))) continue;
    for (auto& term : skill.DamageTypeList) {
      AddSaturating(term.Value, Percent<std::int64_t>(term.Value, affix.AffixBase));
    }
  }
}

void BoostStrikeStatus(SoloRole& role, const core::Affix& affix, int v) {
  // A negative id means there is no strike status to boost. PointSet parks these boosts, so the
  // status may come from a piece that is applied after the boosting one.
  if (role.AddBuff.BuffId < 0) return;
  if (affix.AffixClass == 0) AddWrapping(role.AddBuffTime, Percent(role.AddBuffTime, v));
  if (affix.AffixClass == 1) {
    AddSaturating(role.AddBuff.Value, CeilPercent<std::int64_t>(role.AddBuff.Value, v));
  }
}

/// Each attribute that beats its neighbour lends itself to attack or mana.
void ConvertAttributes(Derivation& run) {
  SoloRole& role = run.role;
  const bool ranged = role.IsRanged();
  const int main_attribute = ranged ? role.Dex : role.Str;
  // Attribute 600, a boost of 20 and main attribute 500 give (600 + 120 + 600) / 3 = 440.
  const auto attack_from = [&](int attribute, Boost boost) {
    return (std::int64_t{attribute} + Percent<std::int64_t>(attribute, run.Pct(boost)) +
            std::int64_t{main_attribute} * attribute / 500) /
           3;
  };
  if (role.Dex > role.Str && (!ranged || role.Professionid == ids::kMeleeHunter)) {
    AddSaturating(role.Att, attack_from(role.Dex, Boost::MeleeAttack));
  }
  if (role.Str > role.Int && ranged) {
    AddSaturating(role.Att, attack_from(role.Str, Boost::RangedAttack));
  }
  if (role.Int > role.Dex) {
    // Without a mana percentage this adds nothing; 50 percent and `Int` 400 add 40.
    AddSaturating(role.Mp, std::int64_t{run.Pct(Boost::Mp)} * role.Int / 500);
  }
}

bool HasDamageRule(const Derivation& run, int affix_class) {
  return std::ranges::any_of(run.MorePoint, [affix_class](const SoloEquipmentPoint& entry) {
    const core::Affix& affix = AffixRow(entry.PointId);
    return KindOf(affix) == AffixKind::DamageRule && affix.AffixClass == affix_class;
  });
}

}  // namespace

void ApplyParkedToTerms(Derivation& run) {
  SoloRole& role = run.role;
  for (const SoloEquipmentPoint& entry : run.MorePoint) {
    const core::Affix& affix = AffixRow(entry.PointId);
    switch (KindOf(affix)) {
      case AffixKind::Attribute:
        ApplyTrait(role, affix, entry.PointValue);
        break;
      case AffixKind::DamageRule:
        // Class 0 gives physical terms magic twins and class 1 the reverse. Classes 2 to 6 wait
        // for ApplyParkedToDamage.
        if (affix.AffixClass <= 1) AddTwinTerms(role, affix.AffixClass == 1, entry.PointValue);
        break;
      case AffixKind::StatusSpecialty:
        // No class check is needed for entries from ApplySkillAffix, which parks this kind for
        // class 2 alone.
        RemoveDirectDamage(role);
        break;
      case AffixKind::SkillSpecial:
        RaiseFinalDamage(role, affix);
        break;
      case AffixKind::StrikeBoost:
        BoostStrikeStatus(role, affix, entry.PointValue);
        break;
      case AffixKind::Conversion:
        if (affix.AffixClass == 0 && role.HasProfession()) ConvertAttributes(run);
        break;
      default:
        break;
    }
  }
}

void ApplyParkedToDamage(Derivation& run) {
  for (SoloSkill& skill : run.role.Skills) {
    // This must precede the comparisons below: 800 and 500 both become 500, and then `>=` holds
    // either way.
    if (HasDamageRule(run, 4)) skill.d = skill.p = std::min(skill.d, skill.p);
    skill.LgnoreRes |= HasDamageRule(run, 5) || (HasDamageRule(run, 2) && skill.d >= skill.p);
    skill.LgnoreArmor |= HasDamageRule(run, 6) || (HasDamageRule(run, 3) && skill.p >= skill.d);
  }
}

}  // namespace model
