/*
 * Turns affixes about skills into edits of the follower's skill copies. ApplySkillAffix sends
 * modifiers, specials and team statuses to the first matching skill, and the other kinds to every
 * skill through ApplyToEverySkill. What needs final attributes or terms is parked in
 * `run.MorePoint`, sometimes besides an edit made at once. The skill's row stays as the reference:
 * bonuses taken from it add up, while those taken from the copy compound and depend on the order
 * of the affixes.
 */
#include <algorithm>

#include "model/arithmetic.h"
#include "model/derivation/derivation.h"
#include "model/derivation/skill_edits.h"
#include "model/ids.h"

namespace model {
namespace {

/// Values of a skill's `BuffTar`.
constexpr std::uint8_t kOnCaster = 0;
constexpr std::uint8_t kOnOneAlly = 1;
constexpr std::uint8_t kOnAllAllies = 2;
constexpr std::uint8_t kOnAllEnemies = 4;
constexpr std::uint8_t kOnTargetsHit = 5;

// `percent` is the share that remains, not a bonus: 60 turns 50 into 30. Unlike
// ScalePositiveTerms, it scales negative terms too.
void ScaleTerms(Terms& terms, int percent) {
  for (auto& term : terms) term.Value = CeilPercent(term.Value, percent);
}

void ScalePositiveTerms(Terms& terms, int percent) {
  for (auto& term : terms) {
    if (term.Value >= 1) term.Value = CeilPercent(term.Value, percent);
  }
}

// Returns the first term of that scale, magic or physical. The pointer goes into the vector, so it
// must not be used after the list grows.
core::AdditionType* FindTerm(Terms& terms, TermScale scale) {
  const auto found =
      std::ranges::find(terms, static_cast<int>(scale), &core::AdditionType::Addition);
  return found == terms.end() ? nullptr : &*found;
}

core::AdditionType* FindTerm(Terms& terms, TermScale scale, bool magic) {
  const auto found = std::ranges::find_if(terms, [=](const core::AdditionType& term) {
    return term.Addition == static_cast<int>(scale) && term.Magic == magic;
  });
  return found == terms.end() ? nullptr : &*found;
}

/// Adds `percent` of each of the row's damage terms.
void RaiseBaseDamage(SoloSkill& skill, int percent) {
  for (const core::AdditionType& base : skill.Row().DamageTypeList) {
    const auto scale = static_cast<TermScale>(base.Addition);
    // Taken from the row, so earlier bonuses do not compound: a row value of 200 at 15 percent
    // adds 30, even when the copy already stands at 260.
    const std::int64_t extra = Percent<std::int64_t>(base.Value, percent);
    if (core::AdditionType* term = FindTerm(skill.DamageTypeList, scale, base.Magic)) {
      AddSaturating(term->Value, extra);
    } else {
      // The copy may lack the term, for instance after a drawback cleared its list; it then gets
      // only the extra.
      skill.DamageTypeList.push_back(MakeTerm(base.Magic, scale, engine::Saturate<int>(extra)));
    }
  }
}

void ReplaceStatus(SoloSkill& skill, const core::Affix& affix, std::uint8_t target,
                   std::uint8_t tactic_type) {
  skill.BuffId = affix.AffixBase;
  // Zero means that no value is filled in yet; RaiseStatusValue starts such a skill from its base
  // value.
  skill.BuffValue = 0;
  skill.BuffTime = affix.LineGrowUp;
  skill.BuffHit = affix.IndexGrowUp;
  skill.BuffTar = target;
  skill.TacTypes = tactic_type;
}

void ApplyModifier(SoloSkill& skill, const core::Affix& affix, int v) {
  switch (SkillEffectOf(affix)) {
    case 0:
      AddWrapping(skill.BuffHit, v);
      break;
    case 1:
      if (!skill.HasStatus()) break;
      // The value must be filled first, or the bonus would be added to an unset zero and stand in
      // for the whole value.
      skill.FillStatusValue();
      AddSaturating(skill.BuffValue, Percent<std::int64_t>(skill.Status().Value, v));
      break;
    case 2:
      // A share of the row's cost, so two such affixes of 25 percent on a cost of 20 add 5 each.
      AddWrapping(skill.Expend, Percent(skill.Row().Expend, v));
      break;
    case 3:
      RaiseBaseDamage(skill, v);
      break;
    case 4:
      skill.BuffTar = kOnAllEnemies;
      break;
    case 5:
      skill.All = true;
      // The price of hitting everyone: `v` is the percentage of damage that is kept.
      ScaleTerms(skill.DamageTypeList, v);
      break;
    case 6:
      AddWrapping(skill.Crit, v);
      break;
    case 7:
      skill.AttNumber = static_cast<std::uint8_t>(v);
      break;
    case 8:
      // The waiting time stops at zero, so 2 lowered by 3 gives 0.
      skill.NextTime = static_cast<std::int16_t>(std::max(skill.NextTime - v, 0));
      break;
    case 9:
      ReplaceStatus(skill, affix, kOnCaster, 1);
      break;
    default:
      break;
  }
}

void ApplySpecial(Derivation& run, SoloSkill& skill, const core::Affix& affix,
                  const SoloEquipmentPoint& entry) {
  constexpr std::uint8_t kCritOverflow = 8;
  const int v = entry.PointValue;
  switch (SkillEffectOf(affix)) {
    case 0:
      // A boost that the skill already has is kept, whereas Amplify overwrites it.
      if (skill.MoreType == 0) skill.MoreType = kCritOverflow;
      break;
    case 1:
      ReplaceStatus(skill, affix, kOnTargetsHit, 1);
      break;
    case 2:
      // Each reduction works on what the last one left: with `v` 20, 150 falls to 120 and then to
      // 96.
      for (auto& term : skill.DamageTypeList)
        SubtractSaturating(term.Value, Percent<std::int64_t>(term.Value, v));
      break;
    case 3:
      skill.LgnoreRes = true;
      break;
    case 4:
      skill.NoCrit = true;
      break;
    case 6:
      skill.NoRebound = true;
      break;
    case 7:
      AddWrapping(skill.CritUpMp, v);
      break;
    case 8:
      // Replaces the cost, including earlier changes to it; later ones start from here.
      skill.Expend = static_cast<std::uint8_t>(v);
      break;
    case 9:
      // RaiseFinalDamage does this one, after the pieces have added their terms.
      run.MorePoint.push_back(entry);
      break;
    default:
      break;
  }
}

void Weaken(Terms& terms, int percent) {
  for (auto& term : terms) {
    // No term ends below 1: at 30 percent 100 becomes 70, while a negative term, or any term at
    // 100 percent, becomes 1.
    term.Value = term.Value < 1 ? 1 : std::max(1, CeilPercent(term.Value, 100 - percent));
  }
}

void ApplyDrawback(SoloSkill& skill, const core::Affix& affix, int v) {
  switch (affix.AffixClass) {
    case 0:
      Weaken(skill.DamageTypeList, v);
      Weaken(skill.RecoveryTypeList, v);
      break;
    case 1:
      skill.NoCrit = true;
      break;
    case 2:
      AddWrapping(skill.NextTime, Percent(skill.Row().NextTime, v));
      break;
    case 3:
      skill.DamageTypeList.clear();
      break;
    default:
      break;
  }
}

void RaiseAttackTerm(SoloSkill& skill, int amount) {
  if (auto* term = FindTerm(skill.DamageTypeList, TermScale::Attack, false)) {
    AddSaturating(term->Value, amount);
  }
}

void ApplyDamageRule(SoloSkill& skill, const core::Affix& affix, int v) {
  Terms& damage = skill.DamageTypeList;
  switch (affix.AffixClass) {
    case 5:
    case 6:
      // Classes 5 and 6 pay for ignoring a defence, which ApplyParkedToDamage grants later. An
      // `AffixBase` of 30 turns 200 into 140.
      ScalePositiveTerms(damage, 100 - affix.AffixBase);
      break;
    case 7:
      ScalePositiveTerms(damage, 100 + v);
      break;
    case 8:
      if (skill.HasStatus() && skill.Status().BuffType <= kPoisonType) RaiseStatusValue(skill, v);
      break;
    case 9:
      // The speed term goes only to skills that deal damage already, so a purely supporting skill
      // does not start to hurt.
      if (!damage.empty()) damage.push_back(MakeTerm(false, TermScale::Speed, v));
      break;
    case 10:
      if (skill.LongRange && skill.All) RaiseAttackTerm(skill, v);
      break;
    case 11:
      if (!skill.LongRange && !skill.All) RaiseAttackTerm(skill, v);
      break;
    case 12:
      if (auto* term = FindTerm(damage, TermScale::Int)) {
        AddSaturating(term->Value, Percent<std::int64_t>(term->Value, v));
      }
      break;
    case 13:
      // Skills without an attack term neither gain the damage nor lose their critical hits.
      if (FindTerm(damage, TermScale::Attack) == nullptr) break;
      ScaleTerms(damage, 100 + v);
      skill.NoCrit = true;
      break;
    case 14:
      // Widens a status on the caster or one ally to all allies, provided that the skill also
      // heals.
      if (!skill.RecoveryTypeList.empty() && skill.BuffId == ids::kHardArmor &&
          skill.BuffTar <= kOnOneAlly) {
        skill.BuffTar = kOnAllAllies;
      }
      break;
    case 15:
      ScalePositiveTerms(skill.RecoveryTypeList, 100 + v);
      break;
    case 16:
      if (skill.Taunt) RaiseStatusValue(skill, v);
      break;
    default:
      break;
  }
}

// `attack` is the follower's `Att` at this moment, so pieces applied afterwards do not count for
// class 2.
void ApplyStatusSpecialty(SoloSkill& skill, const core::Affix& affix, int v, int attack) {
  if (affix.AffixClass == 0 && HasStatusOfType(skill, kPoisonType)) {
    AddFinite(skill.BuffTime, PercentOfTime(skill.Row().BuffTime, v));
  }
  if (!HasStatusOfType(skill, kBurningType)) return;
  // Read from the row or the status, so filling in the skill's own value does not change it, and
  // repeated bonuses add up.
  const int base = StatusBaseValue(skill);
  if (affix.AffixClass == 1) {
    skill.FillStatusValue();
    AddSaturating(skill.BuffValue, Percent<std::int64_t>(base, v));
  } else if (affix.AffixClass == 2) {
    skill.FillStatusValue();
    // Grows with attack: base 50, `attack` 2000 and `v` 10 add 50 * 2000 / 10000 * 10 = 100.
    AddSaturating(skill.BuffValue, engine::RoundToInt<std::int64_t>(
                                       static_cast<float>(base) * static_cast<float>(attack) /
                                       10000.0F * static_cast<float>(v)));
  }
}

/// An amplification also changes what the skill's cast condition looks at.
void ApplyAmplification(SoloSkill& skill, const core::Affix& affix) {
  // Must come first, because the switch reads the `MoreType` that it sets.
  Amplify(skill, affix);
  switch (skill.MoreType) {
    case 1:
      skill.TacTypes = 5;
      break;
    case 2:
    case 3:
      skill.TacTypes = 6;
      break;
    case 5:
      skill.TacTypes = 7;
      break;
    case 7:
      skill.TacTypes = 7;
      skill.AttNumber = 1;
      break;
    default:
      break;
  }
}

void ApplyToEverySkill(SoloRole& role, SoloSkill& skill, const core::Affix& affix, int v) {
  // Means something only for the two status kinds below, whose class is a status id; for other
  // kinds the class is something else.
  const bool named_status = skill.HasStatus() && skill.BuffId == affix.AffixClass;
  switch (KindOf(affix)) {
    case AffixKind::Drawback:
      ApplyDrawback(skill, affix, v);
      break;
    case AffixKind::DamageRule:
      ApplyDamageRule(skill, affix, v);
      break;
    case AffixKind::StatusSpecialty:
      ApplyStatusSpecialty(skill, affix, v, role.Att);
      break;
    case AffixKind::StatusTime:
      if (named_status) AddFinite(skill.BuffTime, PercentOfTime(skill.BuffTime, v));
      break;
    case AffixKind::StatusValue:
      if (named_status) RaiseStatusValue(skill, v);
      break;
    case AffixKind::OnlyStatus:
      // Statuses of every other type are removed from the skill.
      if (!HasStatusOfType(skill, affix.AffixClass)) skill.BuffId = -1;
      break;
    case AffixKind::Amplification:
      // The class is the plain skill row here, without an effect packed into it.
      if (Matches(skill, affix.AffixClass)) ApplyAmplification(skill, affix);
      break;
    default:
      break;
  }
}

/// Whether the affix has (also) an effect that needs the final attributes or terms.
bool IsParked(const core::Affix& affix) {
  return (KindOf(affix) == AffixKind::DamageRule && affix.AffixClass <= 6) ||
         (KindOf(affix) == AffixKind::StatusSpecialty && affix.AffixClass == 2);
}

}  // namespace

void ApplySkillAffix(Derivation& run, const core::Affix& affix, const SoloEquipmentPoint& entry) {
  const AffixKind kind = KindOf(affix);
  if (kind != AffixKind::SkillModifier && kind != AffixKind::SkillSpecial &&
      kind != AffixKind::TeamStatus) {
    // Done once per affix, outside the loop; inside it the entry would be parked once for each
    // skill.
    if (IsParked(affix)) run.MorePoint.push_back(entry);
    for (SoloSkill& skill : run.role.Skills) {
      ApplyToEverySkill(run.role, skill, affix, entry.PointValue);
    }
    return;
  }
  // Class 124 means row 12 and effect 4. Without a matching skill the affix does nothing.
  SoloSkill* skill = FirstMatching(run.role, SkillRowOf(affix));
  if (skill == nullptr) return;
  if (kind == AffixKind::SkillModifier) {
    ApplyModifier(*skill, affix, entry.PointValue);
  } else if (kind == AffixKind::SkillSpecial) {
    ApplySpecial(run, *skill, affix, entry);
  } else if (SkillEffectOf(affix) == 0) {
    ReplaceStatus(*skill, affix, kOnAllAllies, 4);
  }
}

}  // namespace model
