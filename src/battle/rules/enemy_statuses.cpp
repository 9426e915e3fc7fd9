// What statuses do to an enemy.

#include <algorithm>

#include "battle/rules/arena.h"
#include "engine/numeric.h"
#include "engine/random.h"

namespace battle {

void EnemyEvent::AddBuff(SoloBuff stack, const core::Buff& row, int follower) {
  if (die) return;
  if (IsDamage(KindOf(row))) {
    // Armour or resistance cuts a damaging status once, on arrival, so a later change of either
    // doesn't alter the stacks already held. One that is cut to nothing is dropped.
    stack.Value *= LetThrough(row.Magic) * DotR;
    if (stack.Value <= 0) return;
  }
  Status* status = FindStatus(row.BuffId);
  // At the cap the front stack is overwritten, so with an AddValue of 3 a fourth stack still
  // leaves three. An AddValue of 0 sets no cap.
  if (status && status->AddValue > 0 && status->StackCount() >= status->AddValue) {
    status->SoloBuffList.front() = stack;
    status->BuffUpDate();
    return;
  }
  if (Holds(KindOf(row))) {
    // Stout is the chance of being held, so a lower value resists better: at 0.3 about three in
    // ten land, and a time of 10 that is shortened becomes 3.
    if (engine::RandomFloat(0, 1) >= Stout) return;
    // Only a stack with a timer of its own is shortened; one that renews a timer runs in full.
    const auto stacking = static_cast<Stacking>(row.AddType);
    if (stacking == Stacking::OwnTimers || (!status && stacking != Stacking::SharedTimer)) {
      stack.ContinuTime *= Stout;
    }
  }
  if (!status) {
    status = &statuses_.emplace_back(row);
    if (status->AddType == Stacking::Transform) form = status->BuffType;
  }
  // The last follower to add a stack gets the credit for the whole status in Suffer.
  status->ren = follower;
  status->NewBuff(stack);
  UpBuff();
}

bool EnemyEvent::BuffAddDamage(int type) const {
  return type >= 0 && HasStatusOfKind(static_cast<StatusKind>(type));
}

int EnemyEvent::BuffOverTime(int id) const {
  const Status* status = FindStatus(id);
  return status ? status->StackCount() : 0;
}

float EnemyEvent::BuffOver(int id) {
  const Status* status = FindStatus(id);
  if (!status) return 0;
  // Read before RemoveStatus, which destroys what the pointer leads to.
  const Blow blow = Blow::Of(status->RemainingDamage(), status->Magic);
  RemoveStatus(id);
  return Damage(blow, {});
}

void EnemyEvent::UpData() {
  Hp = BA.Hp;
  Att = BA.Att;
  Tec = BA.Tec;
  Armor = BA.Armor;
  Res = BA.Res;
  Dodge = 1 - Percent(ThisEnemt.Dodge);
  GuDing = 0;
  ReplyRatio = MoreAD = MoreAP = DamageRatio = 1;
  nomove = false;
}

// Starts again from the base values, so a removed status leaves no trace and repeated calls don't
// add up. HpNow isn't touched.
void EnemyEvent::UpBuff() {
  UpData();
  float speed = BA.Speed;
  for (const Status& status : statuses_) ApplyStatus(status, speed);
  // Slows can't push the speed under SpeedBase, so the result is never below 0.1.
  Speed = std::max(speed, SpeedBase) / (SpeedBase * 10);
}

void EnemyEvent::ApplyStatus(const Status& status, float& speed) {
  const int points = engine::RoundToInt(status.value);
  // A share of the attack as changed so far: 100 raised by 20 is 120, and that lowered by 20 is
  // 96.
  const std::int64_t attack_share = std::int64_t{Att} * points / 100;
  using enum StatusKind;
  switch (status.BuffType) {
    case DamageDown:
      Att = engine::Saturate<int>(Att - attack_share);
      break;
    case DamageUp:
      Att = engine::Saturate<int>(Att + attack_share);
      break;
    case Slow:
      speed -= static_cast<float>(points);
      break;
    case Haste:
      speed += static_cast<float>(points);
      break;
    case DodgeUp:
      Dodge = std::max(Dodge - Percent(points), 0.f);
      break;
    case FlatGuard:
      GuDing += status.value;
      break;
    case Wound:
      GuDing -= status.value;
      break;
    case PhysicalUp:
      MoreAD *= 1 + Percent(points);
      break;
    case MagicUp:
      MoreAP *= 1 + Percent(points);
      break;
    default:
      ApplyCommonStatus(status, 0);
  }
}

void EnemyEvent::Suffer(const Tick& tick, float /*seconds*/) {
  if (tick.ren >= 0) arena_.RoleEventList[tick.ren].AllAttDamage += tick.amount;
  Damage(Blow::Of(tick.amount, tick.magic), {.direct = false});
}

void EnemyEvent::OnRunOut(const Status& status) {
  if (status.AddType == Stacking::Transform) form.reset();
}

float EnemyEvent::LetThrough(bool magic) const {
  // With Grow2 at 10, 250 armour lets 0.75 through, and 1000 or more lets nothing through.
  return std::max(1 - static_cast<float>(magic ? Res : Armor) / (Grow2 * 100), 0.f);
}

SoloBuff EnemyEvent::StackOf(const Skill& skill) const {
  // Any Addition but 0 scales with Tec here: 200 Tec and a value of 50 give 100.
  const bool scales = core::Game().BuffList.at(skill.BuffId).Addition != 0;
  const auto value = static_cast<float>(skill.BuffValue);
  return {scales ? static_cast<float>(Tec) * value / 100 : value, skill.BuffTime};
}

}  // namespace battle
