/*
 * Applies the one passive that belongs to the follower's `Professionid`; other ids change nothing.
 * ApplyPassive either edits the role directly or goes through helpers that scale the skills' terms
 * and statuses or read the weapon. The edits work on the values reached so far, so what is added
 * to the role afterwards is not multiplied, and calling it twice would apply the passive twice.
 */
#include "model/arithmetic.h"
#include "model/derivation/derivation.h"
#include "model/derivation/skill_edits.h"

namespace model {
namespace {

// Terms below 1 are left alone, so a negative term does not grow more negative.
void Multiply(Terms& terms, float factor) {
  for (auto& term : terms) {
    if (term.Value >= 1) term.Value = CeilTimes(term.Value, factor);
  }
}

void MultiplyDamage(SoloRole& role, float factor) {
  for (SoloSkill& skill : role.Skills) Multiply(skill.DamageTypeList, factor);
}

void MultiplyRecovery(SoloRole& role, float factor) {
  for (SoloSkill& skill : role.Skills) Multiply(skill.RecoveryTypeList, factor);
}

// Scales the value reached so far, including earlier bonuses, whereas RaiseStatusValue takes its
// share of the base.
void MultiplyStatus(SoloSkill& skill, float factor) {
  skill.BuffValue = CeilTimes(skill.BuffValue, factor);
}

void MultiplyStatuses(SoloRole& role, float factor) {
  for (SoloSkill& skill : role.Skills) MultiplyStatus(skill, factor);
}

/// The weapon's flat wisdom counts twice.
void DoubleWeaponWisdom(Derivation& run) {
  constexpr int kWisdomClass = 1;
  const SoloEquipment& weapon = *run.role.ArmsEquipment;
  for (const auto* affixes : {&weapon.BasePointList, &weapon.PointList}) {
    for (const SoloEquipmentPoint& entry : FilledAffixes(*affixes)) {
      if (!IsAttribute(entry, kWisdomClass)) continue;
      // The `Int` percentage is worked out on the added value alone: 40 with a boost of 25 adds
      // 50.
      AddSaturating(run.role.Int, std::int64_t{entry.PointValue} +
                                      Percent<std::int64_t>(entry.PointValue, run.Pct(Boost::Int)));
    }
  }
}

/// Most of the weapon's base attack counts again, as if a second one were wielded.
void DualWield(Derivation& run) {
  constexpr int kMeleeAttackClass = 5;
  for (const SoloEquipmentPoint& entry : FilledAffixes(run.role.ArmsEquipment->BasePointList)) {
    if (!IsAttribute(entry, kMeleeAttackClass)) continue;
    const int attack = CeilTimes(entry.PointValue, 0.8F);
    // Both extras are shares of the reduced `attack` and do not compound: 160 with `Str` 250 and a
    // boost of 10 adds 160 + 80 + 16 = 256.
    AddSaturating(run.role.Att, std::int64_t{attack} +
                                    CeilRatio<std::int64_t>(attack, run.role.Str, 500) +
                                    CeilPercent<std::int64_t>(attack, run.Pct(Boost::MeleeAttack)));
  }
}

/// Skills cost three times as much, and heal and bless the more for it.
void Overcharge(SoloRole& role) {
  MultiplyRecovery(role, 1.5F);
  for (SoloSkill& skill : role.Skills) {
    // Adds twice the row's cost, not twice the current one: a row cost of 20 that equipment has
    // lowered to 15 ends at 55.
    AddWrapping(skill.Expend, 2 * skill.Row().Expend);
    if (skill.HasStatus()) MultiplyStatus(skill, 1.3F);
  }
}

/// High agility turns into attack.
void Marksmanship(Derivation& run) {
  SoloRole& role = run.role;
  // The threshold itself is not enough: level 50 needs more than 500. `Dex` 600 then gives 600 +
  // 720 = 1320, and a ranged boost of 10 percent on that sum makes it 1452. The hit bonus below
  // does not depend on the threshold.
  if (role.Dex > 10 * role.Level) {
    const int attack =
        engine::Saturate<int>(std::int64_t{role.Dex} + CeilRatio(role.Dex, role.Dex, 500));
    AddSaturating(role.Att, std::int64_t{attack} +
                                CeilPercent<std::int64_t>(attack, run.Pct(Boost::RangedAttack)));
  }
  AddSaturating(role.Hit, 3 * role.Level);
}

}  // namespace

void ApplyPassive(Derivation& run) {
  SoloRole& role = run.role;
  switch (role.Professionid) {
    case 9:
    case 18:
    case 23:
    case 52:
      // The percentage is of the whole, so 1000 becomes 1300.
      role.HP = Percent(role.HP, 130);
      break;
    case 46:
    case 48:
    case 51:
      role.HP = Percent(role.HP, 160);
      break;
    case 27:
      MultiplyDamage(role, 1.2F);
      AddWrapping(role.Crit, 50);
      break;
    case 29:
      DoubleWeaponWisdom(run);
      break;
    case 30:
      MultiplySaturating(role.Mp, 2);
      MultiplySaturating(role.MPUp, 5);
      break;
    case 31:
      MultiplyDamage(role, 1.2F);
      MultiplyRecovery(role, 1.2F);
      break;
    case 32:
      MultiplyRecovery(role, 1.5F);
      break;
    case 34:
      Overcharge(role);
      break;
    case 36:
      // Only the third skill gains, so this profession needs at least three skills.
      MultiplyStatus(role.Skills[2], 1.5F);
      break;
    case 38:
      MultiplyDamage(role, 1.2F);
      MultiplyStatuses(role, 1.2F);
      break;
    case 39:
      Marksmanship(run);
      break;
    case 40:
      // Takes the melee percentage of the complete `Att`: 1000 with a boost of 20 becomes 1200.
      AddSaturating(role.Att, CeilPercent<std::int64_t>(role.Att, run.Pct(Boost::MeleeAttack)));
      break;
    case 41:
      MultiplyDamage(role, 1.5F);
      break;
    case 42:
      // `Dex` is added on top of `Tec`, raised by the `Tec` percentage: 200 with a boost of 10
      // adds 220.
      AddSaturating(role.Tec,
                    std::int64_t{role.Dex} + Percent<std::int64_t>(role.Dex, run.Pct(Boost::Tec)));
      MultiplySaturating(role.Skills[1].BuffValue, 2);
      break;
    case 43:
      MultiplyStatuses(role, 1.5F);
      break;
    case 44:
      MultiplySaturating(role.HPUp, 2);
      break;
    case 45:
      DualWield(run);
      break;
    case 47:
      MultiplyDamage(role, 1.2F);
      break;
    case 49:
      // `Int` 500 would double the attack; `Att` 1000 with `Int` 250 gains 500.
      AddSaturating(role.Att, CeilRatio<std::int64_t>(role.Att, role.Int, 500));
      break;
    case 50:
      AddWrapping(role.Crit, 30);
      break;
    default:
      break;
  }
}

}  // namespace model
