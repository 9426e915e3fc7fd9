// One action of a follower: damage, healing, the skill's status, and the energy that it costs.

#include <algorithm>

#include "battle/rules/arena.h"
#include "engine/numeric.h"
#include "engine/random.h"

namespace battle {
namespace {

constexpr int kTauntThreatFactor = 5;
constexpr int kHealingPerThreat = 5;
constexpr int kMostComboSteps = 10;

/// A status row's `Addition`: what its value scales with.
enum class StatusScale { Flat, Attack, Str, Int, Dex, Tec, Con, Level, MaxHp = 9, Speed };

float HitChance(const RoleEvent& follower, const core::Skill& skill, const EnemyEvent& enemy) {
  // A follower level with DodgeLevel gets 1, and each level short of it costs 0.1, so ten short
  // gives 0.
  const float by_level = static_cast<float>(follower.SR->Level - enemy.DodgeLevel + 10) * 0.1f;
  const float accuracy = static_cast<float>(follower.Hit) * static_cast<float>(skill.Hit);
  // The lower of the two decides. With Dodge 1, a Hit of 300, a skill's Hit of 100 and an enemy of
  // level 60, the second is 30000 / 60 / 500 = 1.
  return std::min(by_level, enemy.Dodge * accuracy / static_cast<float>(enemy.level) / 500);
}

}  // namespace

// The steps share one Deed: a single critical roll covers all enemies, DealDamage records who was
// struck, GiveStatus reads that, and PayAndRepeat reads whether anything had an effect. If the
// damage ends the battle, the rest is skipped, no cost is paid and the result is false.
bool RoleEvent::ActionStar() {
  const Skill& skill = SR->Skills.at(ai);
  Announce(skill.SkillName, skill.SkillSound);
  gauge = 0;
  Deed deed{skill, RollCritical(skill)};
  if (std::int64_t{skill.d} + skill.p >= 1) DealDamage(deed);
  if (!arena_.fighting()) return false;
  Mend(deed);
  if (skill.HasStatus() && engine::Chance(skill.BuffHit)) GiveStatus(deed);
  PayAndRepeat(deed);
  sktime = static_cast<float>(skill.NextTime) / 10;
  actiontime = GaugeRate(sktime);
  return true;
}

bool RoleEvent::RollCritical(const Skill& skill) const {
  return !skill.NoCrit && engine::Chance(engine::Saturate<int>(std::int64_t{skill.Crit} + Crit));
}

void RoleEvent::DealDamage(Deed& deed) {
  const Skill& skill = deed.skill;
  // A taunt counts as an effect without doing damage; its d and p are threat, not a blow.
  deed.had_effect = skill.Taunt;
  for (EnemyEvent& enemy : arena_.EnemyEventList) {
    if (!skill.All && &enemy != EnemyTar) continue;
    if (skill.Taunt) {
      Provoke(enemy, skill);
    } else if (Strike(enemy, deed) && !skill.All) {
      GiveStrikeStatus(enemy);
    }
  }
  // Strikes left are dropped with the target, so that they aren't spent on a fallen enemy.
  if (!skill.All && EnemyTar && EnemyTar->die) AttNumber = 0;
}

void RoleEvent::Provoke(EnemyEvent& enemy, const Skill& skill) const {
  // Read before the table is cleared. With 100 threat of one's own and d + p = 50, a single taunt
  // leaves 150 and an area taunt 50, while everyone else drops to 0.
  const std::int64_t kept = skill.All ? 0 : enemy.HatredList[number];
  enemy.HatredList.fill(0);
  enemy.HatredList[number] = kept + skill.d + skill.p;
}

bool RoleEvent::Strike(EnemyEvent& enemy, Deed& deed) {
  if (enemy.die || !arena_.fighting()) return false;
  const Skill& skill = deed.skill;
  ShowReaching(Cue::Kind::Strike, enemy);
  const bool lands = engine::RandomFloat(0, 1) <= HitChance(*this, skill, enemy);
  // GetMore can use up or detonate statuses on the enemy, so it must run just once for a strike,
  // and it does so whether or not the blow lands.
  const Blow blow = Blow{static_cast<float>(skill.d), static_cast<float>(skill.p)} *
                    GetMore(enemy, skill, deed.critical);
  const float dealt = enemy.Damage(blow, {.attacker = skill.NoRebound ? nullptr : this,
                                          .hit = lands,
                                          .crit = deed.critical,
                                          .LgnoreA = skill.LgnoreArmor,
                                          .LgnoreR = skill.LgnoreRes});
  // The blow that decides the battle steals no life.
  if (dealt <= 0 || !arena_.fighting()) return false;

  if (deed.critical) MpNow += static_cast<float>(skill.CritUpMp);
  AllAttDamage += dealt;
  if (const int steal = skill.Suck + SR->Suck; steal > 0) Reply(dealt * Percent(steal), 0);
  enemy.HatredList[number] +=
      std::int64_t{engine::Truncate(dealt)} * (Taunt ? kTauntThreatFactor : 1);
  deed.struck.push_back(&enemy);
  deed.had_effect = true;
  return true;
}

float RoleEvent::GetMore(EnemyEvent& enemy, const Skill& skill, bool critical) {
  float factor = SpecialFactor(enemy, skill);
  if (critical) factor *= Percent(SR->CritD);
  factor *= YaZhi;
  if (MoreAttNumber > 0) {
    // An attnumber of 1 earns nothing extra. With a MoreAttNumber of 10, 4 gives a factor of 1.3,
    // and 11 or more gives 2.
    factor *= 1 + Percent(MoreAttNumber * std::min(attnumber - 1, kMostComboSteps));
  }
  return engine::Finite(factor * AttMore);
}

float RoleEvent::SpecialFactor(EnemyEvent& enemy, const Skill& skill) {
  const float bonus = Percent(skill.BuffAdditionValue);
  // BuffAddition means what the boost makes of it: a status kind in the first case, a status id
  // for stacks and detonation, and a RepeatRule in PayAndRepeat.
  switch (BoostOf(skill)) {
    case Boost::AgainstStatusKind:
      return enemy.BuffAddDamage(skill.BuffAddition) ? 1 + bonus : 1;
    case Boost::PerStack:
    case Boost::ConsumeStacks: {
      const auto stacks = static_cast<float>(enemy.BuffOverTime(skill.BuffAddition));
      if (BoostOf(skill) == Boost::ConsumeStacks) enemy.RemoveStatus(skill.BuffAddition);
      return 1 + stacks * bonus;
    }
    case Boost::Detonate:
      // Credited here because Strike adds only its own blow to AllAttDamage.
      AllAttDamage += std::max(enemy.BuffOver(skill.BuffAddition), 0.f);
      return 1;
    case Boost::PerEnergy:
      return 1 + MpNow * bonus;
    case Boost::CritOverflow:
      // Chances of 80 and 50 make 130, and the 30 beyond certainty become a factor of 1.3.
      return 1 + Percent(engine::Saturate<int>(
                     std::max<std::int64_t>(skill.Crit + std::int64_t{Crit} - 100, 0)));
    default:
      return 1;
  }
}

void RoleEvent::GiveStrikeStatus(EnemyEvent& enemy) const {
  const core::Buff& row = SR->AddBuff;
  if (row.BuffId < 0 || !engine::Chance(SR->AddBuffPoint)) return;
  const float seconds = static_cast<float>(SR->AddBuffTime) / 10;
  enemy.AddBuff({StatusValue(row, row.Value, Speed) * YaZhi, seconds}, row, number);
}

void RoleEvent::Mend(Deed& deed) {
  const Skill& skill = deed.skill;
  const auto heal = static_cast<float>(skill.r);
  const auto shield = static_cast<float>(skill.shield);
  const std::int64_t mended = std::int64_t{skill.r} + skill.shield;
  if (mended == 0) return;
  deed.had_effect = true;
  // A negative sum is a price that the user pays itself, without a critical and without threat.
  if (mended < 0) {
    Reply(heal, shield);
    return;
  }

  float factor = 1;
  if (BoostOf(skill) == Boost::CriticalHeal && RollCritical(skill)) {
    factor = Percent(SR->CritD);
    MpNow += static_cast<float>(skill.CritUpMp);
  }
  const RoleEvent* chosen = skill.OnleSelf ? this : RoleTar;
  std::int64_t healed = 0;
  for (RoleEvent& ally : arena_.RoleEventList) {
    if (!skill.All && &ally != chosen) continue;
    ShowReaching(Cue::Kind::Mend, ally);
    ally.Reply(factor * heal, factor * shield);
    // Threat counts the skill's plain r for each ally reached, not what was restored: 100 on three
    // allies adds 60 with each enemy.
    healed += skill.r;
    if (!skill.All && ally.die) AttNumber = 0;
  }
  for (EnemyEvent& enemy : arena_.EnemyEventList) {
    enemy.HatredList[number] += healed / kHealingPerThreat;
  }
}

void RoleEvent::GiveStatus(const Deed& deed) {
  const Skill& skill = deed.skill;
  SoloBuff stack{StatusValue(skill.Status(), skill.BuffValue, SR->Speed), skill.BuffTime};
  if (BoostOf(skill) == Boost::SpendAllEnergy) {
    // Half the energy gives 2.5 times the value and all of it 4 times. The share must be read
    // before the energy is cleared.
    stack.Value *= 1 + 3 * MpShare();
    MpNow = 0;
  }
  switch (ReceiverOf(skill)) {
    case Receiver::Self:
      AddBuff(stack, skill.BuffId);
      break;
    case Receiver::Aura:
      AddBuff(stack, skill.BuffId, 0, true);
      break;
    case Receiver::Ally:
      RoleTar->AddBuff(stack, skill.BuffId);
      break;
    case Receiver::AllAllies:
      for (RoleEvent& ally : arena_.RoleEventList) ally.AddBuff(stack, skill.BuffId);
      break;
    case Receiver::Enemy:
      Afflict(*EnemyTar, skill, stack);
      break;
    case Receiver::AllEnemies:
      for (EnemyEvent& enemy : arena_.EnemyEventList) Afflict(enemy, skill, stack);
      break;
    case Receiver::Struck:
      // Only enemies that took damage are in this list.
      for (EnemyEvent* enemy : deed.struck) Afflict(*enemy, skill, stack);
      break;
  }
}

void RoleEvent::Afflict(EnemyEvent& enemy, const Skill& skill, SoloBuff stack) const {
  if (BoostOf(skill) == Boost::ExtendStatus) {
    // The status prolonged is the one that BuffAddition names, which needn't be the one added
    // below.
    if (Status* status = enemy.FindStatus(skill.BuffAddition)) {
      status->BuffTimeAdd(static_cast<float>(skill.BuffAdditionValue));
    }
  }
  stack.Value *= YaZhi;
  enemy.AddBuff(stack, skill.Status(), number);
}

float RoleEvent::StatusValue(const core::Buff& row, int base, int speed) const {
  const auto percent_of = [base](int attribute) {
    // A base of 50 on an attribute of 200 gives 100. Level, below, multiplies in full instead.
    return static_cast<float>(base) * static_cast<float>(attribute) / 100;
  };
  switch (static_cast<StatusScale>(row.Addition)) {
    case StatusScale::Flat:
      return static_cast<float>(base);
    case StatusScale::Attack:
      return percent_of(SR->Att);
    case StatusScale::Str:
      return percent_of(SR->Str);
    case StatusScale::Int:
      return percent_of(SR->Int);
    case StatusScale::Dex:
      return percent_of(SR->Dex);
    case StatusScale::Tec:
      return percent_of(Tec);
    case StatusScale::Con:
      return percent_of(SR->Con);
    case StatusScale::Level:
      return static_cast<float>(base) * static_cast<float>(SR->Level);
    case StatusScale::MaxHp:
      return percent_of(SR->HP);
    case StatusScale::Speed:
      return percent_of(speed);
  }
  return 0;
}

void RoleEvent::PayAndRepeat(const Deed& deed) {
  const Skill& skill = deed.skill;
  const bool repeats = BoostOf(skill) == Boost::Repeat;
  const auto rule = static_cast<RepeatRule>(skill.BuffAddition);
  const bool rising = repeats && rule == RepeatRule::RisingCost;
  // Worked out anew at each call: with a rising cost and an Expend of 10, attnumber 1 is charged
  // 10, and after the increment the next strike asks for 20.
  const auto cost = [&] { return static_cast<float>(skill.Expend * (rising ? attnumber : 1)); };

  const bool is_free = repeats && !rising && rule != RepeatRule::ByChance;
  // An Expend of 1 or more is charged even if nothing had an effect, while a negative one gives
  // energy back only for an action that had.
  if ((deed.had_effect || skill.Expend >= 1) && !is_free) MpNow -= cost();
  ++attnumber;

  if (!repeats || EnemyTar->die || MpNow < cost()) return;
  const bool may_roll =
      rule == RepeatRule::ByChance || (rule == RepeatRule::AfterCritical && deed.critical);
  // A rising cost buys another strike without a roll; the other rules need luck as well.
  if (rising || (may_roll && engine::Chance(skill.BuffAdditionValue))) ++AttNumber;
}

}  // namespace battle
