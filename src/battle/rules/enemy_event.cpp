/*
 * Runs an enemy's cycle and takes the hits aimed at it. The gauge fills, a skill is chosen and
 * wound up, and its strikes follow; `newskill`, `att`, `powertime` and `powert` record how far
 * this has come. Incoming damage passes through defences, may provoke a counterblow and ends in a
 * report to the arena if it kills. Enraging and revival rewrite the same state, so they must leave
 * it consistent for the next frame.
 */
#include "battle/rules/enemy_event.h"

#include <algorithm>

#include "battle/rules/arena.h"
#include "engine/numeric.h"

namespace battle {
namespace {

/// Held for this long in all, an enemy can be held no more.
constexpr float kSecondsToShrugOffHolds = 30;
/// For a skill without a pulse speed of its own, whose pulse would never end.
constexpr float kUsualPulseSpeed = 0.5f;

}  // namespace

EnemyEvent::EnemyEvent(Arena& arena, int enemy_id, const core::EnemyTeamSelf& slot, int team_level)
    : Fighter(arena),
      EnemyScale(For(team_level, slot.Level)),
      EnemyId(enemy_id),
      ThisEnemt(core::Game().EnemyList.at(enemy_id)),
      ETS(slot),
      TeShuType(static_cast<Special>(ThisEnemt.Type)),
      DotR(1 - Percent(ThisEnemt.DotR)),
      BA(BaseAttribute::Roll(ThisEnemt, *this)) {
  UpData();
  Speed = BA.Speed / (SpeedBase * 10);
  const std::int64_t wounds = ThisEnemt.LZ ? std::max<std::int64_t>(ThisEnemt.LZHPDown, 0) : 0;
  // At least 1 HP is left, so an enemy never enters dead: 500 HP with 600 wounds starts at 1.
  HpNow = static_cast<float>(std::max<std::int64_t>(Hp - wounds, 1));
  for (int k = 0; k < std::ssize(ThisEnemt.EnemySkillIdList); ++k) {
    // A cooldown of 5 with a `StarReady` of 2 starts at 3.
    CD.push_back(std::max(SkillAt(k).CD - SkillAt(k).StarReady, 0));
  }
  if (TeShuType == Special::EntryStatus) {
    // For this type `DamageBoom` is a skill slot; `Retaliate` reads the same column as a
    // percentage for other types.
    const Skill& skill = SkillAt(ThisEnemt.DamageBoom);
    if (skill.BuffId >= 0) AddBuff(StackOf(skill), core::Game().BuffList.at(skill.BuffId));
  }
}

const core::EnemySkill& EnemyEvent::SkillAt(int slot) const {
  return core::Game().EnemySkillList.at(ThisEnemt.EnemySkillIdList.at(slot));
}

const core::EnemySkill* EnemyEvent::WindingUp() const {
  // `powert` becomes positive only after a skill has been chosen, so `ai` is a valid slot whenever
  // it is used here.
  return powert > 0 && !die ? &SkillAt(ai) : nullptr;
}

void EnemyEvent::Fight(float seconds) {
  if (nomove) {
    // The loss is spread over the time held: 15 seconds take 1 down to 0.5, and 30 seconds take it
    // to 0.
    if (!Acting()) Stout = std::max(Stout - seconds / kSecondsToShrugOffHolds, 0.f);
  } else if (!Acting()) {
    FillGauge(seconds * Speed);
  } else if (att) {
    const float pulse_speed = SkillAt(ai).NextTime;
    AdvancePulse(seconds * (pulse_speed > 0 ? pulse_speed : kUsualPulseSpeed));
  } else if (!newskill || BeginSkill()) {
    if (powertime > 0) {
      powertime -= seconds;
      return;
    }
    // Cleared before the strike, so the skill no longer counts as winding up while it lands.
    powert = 0;
    ActionStar();
    gauge = 0;
    att = true;
    --AttNumber;
  }
}

bool EnemyEvent::BeginSkill() {
  AI();
  if (ai < 0) return false;
  const Skill& skill = SkillAt(ai);
  powertime = powert = skill.PowerTime;
  if (AimOf(skill) == Aim::EachCell) PosList = {0, 1, 2, 3, 4, 5};
  // Drawn at the start of the wind-up so that the threatened cells can be shown before they are
  // struck.
  if (WindsUp(skill) && DealsDamage(skill) && !skill.AttLock) DrawCells(AreaOf(skill));
  AttNumber = skill.AttNumber;
  newskill = false;
  CD[ai] = skill.CD;
  // The skill just begun is counted down as well: its cooldown of 3 stands at 2 afterwards, and a
  // cooldown of 1 is ready for the next action.
  for (int& cooldown : CD) cooldown = std::max(cooldown - 1, 0);
  return true;
}

void EnemyEvent::Reply(float amount) {
  if (amount > 0) Show(Cue::Kind::Heal, engine::CeilToInt<std::int64_t>(Heal(amount)));
}

float EnemyEvent::Damage(Blow blow, Attack attack) {
  if (die || !arena_.fighting()) return -1;
  if (attack.direct && BuffDiKang()) return 1;
  if (!attack.hit) {
    Show(Cue::Kind::Miss);
    return -1;
  }
  const float taken = DamageAdd(blow, attack);
  MaxD = std::max(MaxD, taken);
  if (taken > 0 && attack.direct) {
    // Comes before the death is reported, so a killing blow is answered too, while the battle
    // still counts as fighting.
    Retaliate(taken, attack.attacker);
    if (!attack.notip) {
      Show(attack.crit ? Cue::Kind::CriticalHurt : Cue::Kind::Hurt,
           engine::CeilToInt<std::int64_t>(taken));
    }
  }
  if (die) arena_.OnEnemyFell(*this);
  return taken;
}

float EnemyEvent::DamageAdd(Blow blow, const Attack& attack) {
  // Damage over time skips this, but `DamageRatio` below applies to both kinds.
  if (attack.direct) {
    blow.AD = std::max(blow.AD, 0.f) * (attack.LgnoreA ? 1 : LetThrough(false));
    blow.AP = std::max(blow.AP, 0.f) * (attack.LgnoreR ? 1 : LetThrough(true));
  }
  float amount = (blow.AD + blow.AP) * DamageRatio;
  if (attack.crit) amount *= 1 - Percent(ThisEnemt.CritR);
  // The flat guard comes off after the percentages: 120 with a `GuDing` of 30 leaves 90.
  if (attack.direct && !attack.notip && amount > 0) amount -= GuDing;
  // Not above 0 takes in NaN, the product of an infinite blow and a defence that stops it all.
  if (!(amount > 0)) return 0;
  amount = engine::Finite(amount);
  HpNow -= amount;
  die = HpNow <= 0;
  // The full amount, even where it exceeds the HP that were left.
  return amount;
}

void EnemyEvent::Retaliate(float taken, RoleEvent* attacker) {
  const bool magic = TeShuType == Special::ReflectMagic || TeShuType == Special::SplashMagic;
  switch (TeShuType) {
    case Special::ReflectPhysical:
    case Special::ReflectMagic:
      if (attacker)
        attacker->Damage(Blow::Of(taken * Percent(ThisEnemt.DamageBoom), magic), {level});
      break;
    case Special::SplashPhysical:
    case Special::SplashMagic: {
      // Splash depends on the enemy's attack, not on the damage taken: 333 at 50% gives 166 to
      // each follower.
      const std::int64_t splash = std::int64_t{Att} * ThisEnemt.DamageBoom / 100;
      for (RoleEvent& follower : arena_.RoleEventList) {
        follower.Damage(Blow::Of(static_cast<float>(splash), magic), {level});
      }
      break;
    }
    default:
      break;
  }
}

void EnemyEvent::Enrage() {
  // A martyr that is revived can die again and again, so the values must not overflow.
  BA.Att = engine::Saturate<int>(std::int64_t{BA.Att} * 3);
  BA.Hp = engine::Truncate<std::int64_t>(static_cast<double>(BA.Hp) * 2);
  BA.Speed *= 2;
  UpBuff();
  // Healing by the current HP keeps the wounds in proportion to the doubled maximum: 300 of 1000
  // becomes 600 of 2000, if nothing alters the healing.
  Reply(HpNow);
}

void EnemyEvent::RiseAgain() {
  Interrupt();
  die = false;
  opacity = 1;
  ai = -1;
  HpNow = static_cast<float>(BA.Hp);
  // With `ai` at -1, a wind-up left over from before the death would make `WindingUp` look up a
  // slot that does not exist.
  powertime = powert = 0;
}

}  // namespace battle
