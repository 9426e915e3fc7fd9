// What statuses do to a follower.

#include <algorithm>

#include "battle/ids.h"
#include "battle/rules/arena.h"
#include "engine/numeric.h"
#include "model/arithmetic.h"

namespace battle {
namespace {

using model::BaseClass;

constexpr float kLeastDamageTaken = 0.1f;
// Fixed for statuses, unlike ArmorRatio and ResRatio, which affixes can lower for direct hits.
constexpr float kLeastStatusShare = 0.1f;
constexpr float kAuraRagePerSecond = 10;

}  // namespace

// Only full resistance refuses a status. Partial resistance lets it in at full strength and
// reduces each tick later, in Suffer.
void RoleEvent::AddBuff(SoloBuff stack, int id, int level, bool aura) {
  const core::Buff& row = core::Game().BuffList.at(id);
  if (die || ResistanceTo(KindOf(row)) >= 100) return;
  if (IsDamage(KindOf(row)) && level > 0) {
    // Weakened once, on application: against level 20, 40 armour halves a stack of 30 to 15. Later
    // changes of armour do not touch stacks already stored.
    stack.Value *= LetThrough(row.Magic ? Res : Armor, 2 * level, kLeastStatusShare);
  }
  Status* status = FindStatus(row.BuffId);
  if (!status) {
    status = &statuses_.emplace_back(row);
    // Set only when the status is new; a further application keeps the first one's choice.
    status->aura = aura;
  }
  status->NewBuff(stack);
  UpBuff();
}

int RoleEvent::ResistanceTo(StatusKind kind) const {
  switch (kind) {
    case StatusKind::Bleed:
      return NoBlood;
    case StatusKind::Burn:
      return NoBurn;
    case StatusKind::Poison:
      return NoPoison;
    case StatusKind::Slow:
      return NoJianSu ? 100 : 0;
    case StatusKind::Freeze:
      return NoBingDong ? 100 : 0;
    case StatusKind::Stun:
      return NoXuanYun ? 100 : 0;
    default:
      return 0;
  }
}

// Puts back every value that ApplyStatus may change. A stat that a status alters but that is not
// reset here would grow with each UpBuff.
void RoleEvent::UpData() {
  Speed = SR->Speed;
  Armor = SR->Armor;
  Res = SR->Res;
  Hit = SR->Hit;
  Dodge = SR->Dodge;
  Tec = SR->Tec;
  Crit = SR->Crit;
  Hp = SR->HP;
  HpUp = static_cast<float>(SR->HPUp);
  MpUp = static_cast<float>(SR->MPUp) / (ProfessionID == BaseClass::Assassin ? 10.f : 1.f);
  DamageRatio = ReplyRatio = AttMore = 1;
  JianShang = nomove = Taunt = false;
}

void RoleEvent::UpBuff() {
  UpData();
  for (const Status& status : statuses_) ApplyStatus(status);
  // Comes last because it needs the Speed that the statuses have just changed.
  actiontime = GaugeRate(sktime);
}

void RoleEvent::ApplyStatus(const Status& status) {
  // The wide type keeps large values intact until the saturating helpers limit them.
  const auto points = engine::RoundToInt<std::int64_t>(status.value);
  const float share = status.value / 100;
  using enum StatusKind;
  switch (status.BuffType) {
    case DamageDown:
      // Separate statuses multiply: two of 25 leave 0.75 * 0.75 = 0.5625, while two stacks within
      // one status add up to 50 and leave 0.5. Above 100 the factor stops at 0.
      AttMore = std::max(AttMore * (1 - share), 0.f);
      break;
    case DamageUp:
      AttMore = engine::Finite(AttMore * (1 + share));
      break;
    case Slow:
      model::SubtractSaturating(Speed, points);
      break;
    case Haste:
      model::AddSaturating(Speed, points);
      break;
    case DodgeUp:
      model::AddSaturating(Dodge, points);
      break;
    case DodgeDown:
      model::SubtractSaturating(Dodge, points);
      break;
    case HitUp:
      model::AddSaturating(Hit, points);
      break;
    case HitDown:
      model::SubtractSaturating(Hit, points);
      break;
    case CritUp:
      model::AddSaturating(Crit, engine::Truncate(status.value));
      break;
    case EnergyUp:
      MpUp *= 1 + share;
      break;
    case ManaUp:
      if (model::UsesMana(ProfessionID)) MpUp *= 1 + share;
      break;
    case TauntArmor:
      model::AddSaturating(Armor, points);
      Taunt = true;
      break;
    case TauntRes:
      model::AddSaturating(Res, points);
      Taunt = true;
      break;
    case TauntEnergy:
      MpUp *= 1 + share;
      Taunt = true;
      break;
    case GuardStance:
      // For any other profession the status has no effect.
      if (SR->Professionid != ids::kGuardStanceKnight && SR->Professionid != ids::kGuardStanceLord)
        break;
      HpUp *= SR->Professionid == ids::kGuardStanceLord ? 4.f : 2.f;
      JianShang = true;
      break;
    default:
      ApplyCommonStatus(status, kLeastDamageTaken);
  }
}

void RoleEvent::Suffer(const Tick& tick, float seconds) {
  const Blow blow = Blow::Of(tick.amount, tick.magic);
  const float unresisted = Percent(100 - ResistanceTo(tick.kind));
  if (tick.aura) {
    BurnWithAura(blow, unresisted, seconds);
  } else {
    // The empty attack has level 0, so armour is not applied a second time to a value that AddBuff
    // already weakened.
    Damage(blow * unresisted, {});
  }
}

void RoleEvent::BurnWithAura(Blow blow, float own_share, float seconds) {
  // Passing a level makes this an aimed hit, which armour and dodge can reduce.
  Damage(blow * own_share, {.level = SR->Level, .notip = true});
  if (ProfessionID == BaseClass::Warrior) MpNow += kAuraRagePerSecond * seconds;
  for (EnemyEvent& enemy : arena_.EnemyEventList) {
    // The enemies take the blow without the bearer's resistance. A negative result means no damage
    // and must not lower the total.
    AllAttDamage +=
        std::max(enemy.Damage(blow * enemy.DotR, {.attacker = this, .notip = true}), 0.f);
  }
}

}  // namespace battle
