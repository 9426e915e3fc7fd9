/*
 * Runs a follower through a battle. The constructor loads its stats, then lets battle-only affixes
 * adjust them. From there Fight is the clock: it regenerates HP and energy, then either fills the
 * gauge or hands over to Act, which chooses a skill and carries out its actions. Incoming hits
 * enter through Damage, which passes them through dodge, armour, shield and energy before LoseHp
 * settles revival or death. Both paths read stats such as Speed, Armor and DamageRatio, which
 * UpData and UpBuff rebuild from the role and its statuses.
 */
#include "battle/rules/role_event.h"

#include <algorithm>

#include "battle/ids.h"
#include "battle/rules/arena.h"
#include "battle/state.h"
#include "engine/numeric.h"
#include "engine/random.h"

namespace battle {
namespace {

using model::BaseClass;

constexpr int kAttributeCapPerWorldLevel = 100;
constexpr float kMostDodgeChance = 0.75f;
/// `DogAdd` above this dodges the next hit.
constexpr float kSureDodge = 75;
constexpr float kGuardStanceFactor = 0.8f;
constexpr float kLeastDefenceRatio = 0.01f;
constexpr float kShortestGaugeSeconds = 0.01f;
/// The passage state in which the circles of the other world scale all damage.
constexpr int kPassageUnderPressure = 1;

/// The `AffixClass` of a battle-only affix.
enum class BattleAffix {
  BleedResistance,
  PoisonResistance,
  BurnResistance,
  HeadStart,
  StunImmunity,
  FreezeImmunity,
  SlowImmunity,
  OpeningStatus,
  Combo,
  OpeningEnergy,
  ArmorLimit,
  ResLimit,
};

int OpeningEnergy(BaseClass base, int maximum) {
  switch (base) {
    case BaseClass::Mage:
    case BaseClass::Priest:
    case BaseClass::Knight:
    case BaseClass::DeathKnight:
      return maximum;
    case BaseClass::Hunter:
      return maximum / 2;
    default:
      return 0;
  }
}

// At attacker level 10, 40 dodge gives 40 / (40 + 40) = 0.5, and the cap of 0.75 is reached at
// 120. The level must be above 0, or a dodge of 0 would divide 0 by 0.
float DodgeChance(int dodge, int attacker_level) {
  const auto points = static_cast<float>(std::max(dodge, 0));
  return std::min(points / (static_cast<float>(4 * attacker_level) + points), kMostDodgeChance);
}

/// What `DogAdd` gains per second.
float DodgeBuildUp(const model::SoloRole& role) {
  // At level 10, 8 dodge gives a share of 32 / 48, about 0.67. A capped share earns 7.5 a second
  // once the role has reached the world level, so a sure dodge takes just over ten seconds without
  // being hit.
  const auto dodge = static_cast<float>(std::max(role.Dodge, 0));
  const float share = 4 * dodge / (static_cast<float>(4 * role.Level) + dodge);
  return std::min(share, kMostDodgeChance) * (role.Level < core::Game().WordLevel ? 5.f : 10.f);
}

}  // namespace

RoleEvent::RoleEvent(Arena& arena, model::RolePtr role, int team_number, int cell)
    : Fighter(arena),
      SR(std::move(role)),
      ProfessionID(SR->Base()),
      number(team_number),
      pos(cell) {
  const core::Manage& game = core::Game();
  EnforceAttributeCap();
  // Level 40 makes the factor on damage dealt 0.5, and a damage level of 60 makes the factor on
  // damage taken (110 - 60) / 10 = 5.
  if (game.yijie && game.LargeBattleByte == kPassageUnderPressure) {
    YaZhi = Percent(State().AlienWorldLevel + 10);
    DamageYaZhi = static_cast<float>(110 - State().DamageAlienWorldLevel) / 10;
  }
  // Must come before the gauge rate is computed, which reads Speed, and before the affixes, which
  // may add a status.
  UpData();
  Reborn = SR->Reborn;
  HpNow = SR->HpNow;
  MpNow = static_cast<float>(OpeningEnergy(ProfessionID, SR->Mp));
  // The first gauge has no recovery time, and is stretched only where it would never fill.
  actiontime = GaugeRate(0, -4 * SR->Level);
  // Runs after MpNow is set, because an affix may replace the profession's opening energy.
  for (const model::SoloEquipmentPoint& point : SR->BattlePoint) {
    const core::Affix& affix = game.AffixList.at(point.PointId);
    if (static_cast<model::AffixKind>(affix.AffixType) == model::AffixKind::BattleOnly) {
      ApplyBattleAffix(affix, point.PointValue);
    }
  }
}

// At world level 3 an attribute of 300 still passes, while 301 in a single attribute empties every
// skill of its damage, healing, shield and status.
void RoleEvent::EnforceAttributeCap() {
  const int highest = std::max({SR->Str, SR->Int, SR->Dex, SR->Tec, SR->Con});
  if (highest <= core::Game().WordLevel * kAttributeCapPerWorldLevel) return;
  for (Skill& skill : SR->Skills) {
    skill.d = skill.p = skill.r = skill.shield = 0;
    skill.BuffId = -1;
  }
}

void RoleEvent::ApplyBattleAffix(const core::Affix& affix, int value) {
  // Staying within 0 to 100 matters to Suffer, which turns 100 minus the resistance into a damage
  // factor that must not go negative.
  const auto raise = [value](int& percent) { percent = std::clamp(percent + value, 0, 100); };
  const auto lower = [value](float& ratio) {
    ratio = std::max(ratio - Percent(value), kLeastDefenceRatio);
  };
  using enum BattleAffix;
  switch (static_cast<BattleAffix>(affix.AffixClass)) {
    case BleedResistance:
      raise(NoBlood);
      break;
    case PoisonResistance:
      raise(NoPoison);
      break;
    case BurnResistance:
      raise(NoBurn);
      break;
    case HeadStart:
      gauge = std::clamp(gauge + Percent(value), 0.f, 1.f);
      break;
    case StunImmunity:
      NoXuanYun = true;
      break;
    case FreezeImmunity:
      NoBingDong = true;
      break;
    case SlowImmunity:
      NoJianSu = true;
      break;
    case OpeningStatus:
      // The affix row supplies the stack's strength, its seconds and the status id. The follower's
      // own level stands in for the attacker's, so its armour weakens a damaging status.
      AddBuff({static_cast<float>(affix.IndexGrowUp), static_cast<float>(affix.LineGrowUp)},
              affix.AffixBase, SR->Level);
      break;
    case Combo:
      MoreAttNumber += value;
      break;
    case OpeningEnergy:
      MpNow = MaxMp() * Percent(value);
      break;
    case ArmorLimit:
      lower(ArmorRatio);
      break;
    case ResLimit:
      lower(ResRatio);
      break;
  }
}

// With BaseTime 25, level 10, Speed 40 and 0.1 s of recovery, the time is 2.1 + 0.5 * 40 / 80 =
// 2.35 s. At Speed -40 and the default `slow_speed`, all 2.6 s are stretched by 80 / 40 to 5.2 s.
float RoleEvent::GaugeRate(float recovery, int slow_speed) const {
  // The tens of the attack interval are whole seconds; the units are tenths that speed shortens.
  const int whole_seconds = SR->BaseTime / 10;
  const float fixed = recovery + static_cast<float>(whole_seconds);
  const float flexible = static_cast<float>(SR->BaseTime % 10) / 10;
  const auto scale = static_cast<float>(4 * SR->Level);
  const auto speed = static_cast<float>(Speed);
  const float seconds = Speed > slow_speed ? fixed + flexible * scale / (speed + scale)
                                           : (fixed + flexible) * (scale - speed) / scale;
  return 1 / std::max(seconds, kShortestGaugeSeconds);
}

void RoleEvent::Fight(float seconds) {
  DogAdd += DodgeBuildUp(*SR) * seconds;
  fighttime += seconds;
  HpNow = std::min(HpNow + seconds * HpUp * ReplyRatio, MaxHp());
  // Also trims energy that other code added beyond the maximum, as the aura does.
  MpNow = std::max(std::min(MpNow + seconds * MpUp, MaxMp()), 0.f);
  if (Acting()) {
    Act(seconds);
  } else if (!nomove) {
    FillGauge(seconds * actiontime);
  }
}

void RoleEvent::Act(float seconds) {
  // While `att` is set, an earlier action is still playing out. Being held breaks it off at once;
  // a short-range skill used from the back row ends when AdvancePulse returns true.
  if (att) {
    const bool out_of_reach = !SR->Skills[ai].LongRange && IsBackRow(pos);
    if (nomove || (AdvancePulse(seconds) && out_of_reach)) Interrupt();
    return;
  }
  if (nomove) return;
  if (newskill) {
    ai = AI();
    // `newskill` stays set, so the choice is tried again on the next call.
    if (ai < 0) return;
    lasttsk = lastsk;
    lastsk = ai;
    attnumber = 1;
    newskill = false;
    AttNumber = SR->Skills[ai].AttNumber;
  }
  // The follower may die during its own action, and `att` must not be set again after that.
  att = ActionStar() && !die;
  --AttNumber;
}

void RoleEvent::OnMoved() {
  if (ProfessionID != BaseClass::Mage || att || SR->Professionid == ids::kRoamingMage) return;
  forward = false;
  gauge = 0;
}

float RoleEvent::Damage(Blow blow, Attack attack) {
  if (!arena_.fighting()) return -1;
  const bool aimed = attack.level > 0;
  // The block is tested first, so a blocked hit neither rolls a dodge nor resets DogAdd.
  if (aimed && (BuffDiKang() || Dodges(attack.level))) return 0;

  float amount = aimed ? Mitigated(blow, attack.level) : blow.AD + blow.AP;
  amount *= DamageRatio * DamageYaZhi;
  if (attack.crit) amount *= 1 - Percent(SR->CritRatio);
  // Not above 0 takes in NaN, the product of an infinite blow and a defence that stops it all.
  if (!(amount > 0)) return -1;
  amount = engine::Finite(amount);
  // Applies to every hit that gets this far, including ticks with level 0. Each costs 1 energy.
  if (JianShang && MpNow > 1) {
    MpNow -= 1;
    amount *= kGuardStanceFactor;
  }

  const bool felt = aimed && !attack.notip;
  if (felt) {
    DogAdd += DodgeChance(Dodge, attack.level) * 10;
    // The number shown is taken before shield and energy absorb their part, so it can exceed the
    // HP lost.
    Show(attack.crit ? Cue::Kind::CriticalHurt : Cue::Kind::Hurt, engine::CeilToInt(amount));
  }
  amount = AfterShieldAndAbsorb(amount);
  LoseHp(amount);
  // The loss may have felled the follower and thereby decided the battle.
  if (!arena_.fighting()) return -1;
  if (felt) GainEnergyFromHit();
  return amount;
}

bool RoleEvent::Dodges(int level) {
  // A chance of 0 never dodges by luck, as the roll cannot exceed 1. Any dodge, lucky or sure,
  // starts the build-up again from 0.
  if (DogAdd <= kSureDodge && engine::RandomFloat(0, 1) <= 1 - DodgeChance(Dodge, level)) {
    return false;
  }
  Show(Cue::Kind::Miss);
  DogAdd = 0;
  return true;
}

float RoleEvent::Mitigated(Blow blow, int level) const {
  // The factor is 2 up to level 39 and grows by 1 every ten levels from there: level 20 gives 40,
  // level 50 gives 200.
  const int halving = level * (std::max(level / 10, 3) - 1);
  return LetThrough(Armor, halving, ArmorRatio) * std::max(blow.AD, 0.f) +
         LetThrough(Res, halving, ResRatio) * std::max(blow.AP, 0.f);
}

float RoleEvent::LetThrough(int defence, int halving, float least) {
  // Broken defence at most doubles the damage. Unbounded, the quotient would pass through infinity
  // and come back negative.
  const auto scale = static_cast<float>(halving);
  // With a halving value of 40, 40 armour lets through 0.5, 360 lets through 0.1, and -100 is held
  // at 40 / 20 = 2.
  return std::max(least, scale / std::max(scale + static_cast<float>(defence), scale / 2));
}

// A hit of 100 against a shield of 30 leaves 70. With Absorb 20 the energy should take 14, but if
// only 10 is left it takes 10, and 60 reaches the HP.
float RoleEvent::AfterShieldAndAbsorb(float amount) {
  const float shielded = std::min(Shield, amount);
  Shield -= shielded;
  amount -= shielded;
  const float absorbed = std::min(std::max(MpNow, 0.f), amount * Percent(SR->Absorb));
  MpNow -= absorbed;
  return amount - absorbed;
}

void RoleEvent::LoseHp(float amount) {
  HpNow -= amount;
  // Exactly 0 HP still counts as standing. A revival restores full HP and drops the excess damage.
  if (HpNow >= 0) return;
  if (Reborn) {
    Reborn = false;
    HpNow = MaxHp();
    return;
  }
  HpNow = 0;
  die = true;
  Interrupt();
  // Ends the life of every status, so code that calls Damage must not keep a reference into
  // `statuses_` across the call.
  statuses_.clear();
  arena_.OnFollowerFell(*this);
}

void RoleEvent::GainEnergyFromHit() {
  if (ProfessionID == BaseClass::Fighter) {
    MpNow = std::min(MpNow + (SR->Professionid == ids::kUnyieldingFighter ? 20.f : 5.f), MaxMp());
  } else if (ProfessionID == BaseClass::Warrior) {
    MpNow = std::min(MpNow + 2, MaxMp());
  }
}

void RoleEvent::Reply(float heal, float shield) {
  if (heal > 0) {
    Show(Cue::Kind::Heal, engine::Truncate(Heal(heal)));
  } else if (heal < 0) {
    // Bypasses armour, shield and revival, since it sets the HP directly and stops at 1.
    HpNow = std::max(HpNow + heal, 1.f);
    Show(Cue::Kind::Hurt, engine::Truncate(-heal));
  }
  if (shield > 0) {
    Shield = std::min(Shield + shield, MaxHp());
    Show(Cue::Kind::Shield, engine::Truncate(shield));
  }
}

}  // namespace battle
