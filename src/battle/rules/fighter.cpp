/*
 * Runs what both sides share: the fade after death, the statuses, and the cycle from gauge to
 * strike. A full gauge sets the fighter acting, a short pulse follows a strike, and the end of the
 * pulse empties the gauge and frees the fighter once no strikes are left. Removing a status calls
 * UpBuff, through which each side rebuilds its live values. Pointers into the status list hold
 * only until a status is added or removed.
 */
#include "battle/rules/fighter.h"

#include <algorithm>

#include "battle/rules/arena.h"
#include "engine/numeric.h"
#include "model/arithmetic.h"

namespace battle {
namespace {

constexpr float kFadePerSecond = 2;
constexpr float kPulseLength = 0.09f;

}  // namespace

void Fighter::Update(float seconds) {
  if (die) {
    if (!faded()) opacity -= kFadePerSecond * seconds;
  } else if (arena_.fighting()) {
    Fight(seconds);
  }
}

void Fighter::TickStatuses(float seconds) {
  // A tick can kill the fighter or use up another status, so each one is looked up afresh.
  ticking_.clear();
  for (const Status& status : statuses_) ticking_.push_back(status.BuffID);
  for (const int id : ticking_) {
    Status* status = FindStatus(id);
    if (!status || !arena_.fighting()) continue;
    const float value_before = status->value;
    const bool lasts = status->RunDown(seconds);
    // An aura's tick uses the value from before RunDown, any other the value after it. The copy
    // must be complete before the removal below, which destroys the status.
    const Tick tick{status->BuffType, status->Magic, status->aura, status->ren,
                    (status->aura ? value_before : status->value) * seconds};
    if (!lasts) {
      OnRunOut(*status);
      RemoveStatus(id);
    }
    if (tick.kind == StatusKind::Regeneration && !tick.aura) Heal(tick.amount);
    if (HurtsOverTime(tick.kind)) Suffer(tick, seconds);
  }
}

const Status* Fighter::FindStatus(int id) const {
  const auto found = std::ranges::find(statuses_, id, &Status::BuffID);
  return found == statuses_.end() ? nullptr : &*found;
}

Status* Fighter::FindStatus(int id) {
  return const_cast<Status*>(static_cast<const Fighter*>(this)->FindStatus(id));
}

bool Fighter::HasStatusOfKind(StatusKind kind) const {
  return std::ranges::find(statuses_, kind, &Status::BuffType) != statuses_.end();
}

void Fighter::RemoveStatus(int id) {
  if (std::erase_if(statuses_, [id](const Status& status) { return status.BuffID == id; }) > 0) {
    UpBuff();
  }
}

void Fighter::ApplyCommonStatus(const Status& status, float least_taken) {
  const auto points = engine::RoundToInt<std::int64_t>(status.value);
  const float share = status.value / 100;
  using enum StatusKind;
  switch (status.BuffType) {
    case ResDown:
      model::SubtractSaturating(Res, points);
      break;
    case ResUp:
      model::AddSaturating(Res, points);
      break;
    case ArmorDown:
      model::SubtractSaturating(Armor, points);
      break;
    case ArmorUp:
      model::AddSaturating(Armor, points);
      break;
    case TecDown:
      model::SubtractSaturating(Tec, points);
      break;
    case TecUp:
      model::AddSaturating(Tec, points);
      break;
    case Freeze:
    case Stun:
      nomove = true;
      break;
    case TakenUp:
      DamageRatio += share;
      break;
    case TakenDown:
      // The bound applies at each step, so the order of arrival counts: with a bound of 0.2, 90
      // down and then 50 up gives 0.2 and then 0.7, while the reverse gives 1.5 and then 0.6.
      DamageRatio = std::max(DamageRatio - share, least_taken);
      break;
    case HealingDown:
      ReplyRatio = std::max(ReplyRatio - share, 0.f);
      break;
    default:
      break;
  }
}

bool Fighter::BuffDiKang() {
  const auto immunity = std::ranges::find(statuses_, StatusKind::Immunity, &Status::BuffType);
  if (immunity == statuses_.end() || immunity->value <= 0) return false;
  // The value counts the hits left, so 2 stops two hits, and the status goes with the last.
  immunity->value -= 1;
  if (immunity->value <= 0) RemoveStatus(immunity->BuffID);
  return true;
}

float Fighter::Heal(float amount) {
  // An infinite heal that is stopped heals nothing, as a finite one does.
  const float healed = amount > 0 && ReplyRatio > 0 ? amount * ReplyRatio : 0;
  // The cap limits HpNow but not the result: a heal of 30 at 95 of 100 HP still returns 30.
  HpNow = std::min(HpNow + healed, MaxHp());
  return healed;
}

void Fighter::FillGauge(float amount) {
  gauge = std::clamp(gauge + amount, 0.f, 1.f);
  if (gauge >= 1) forward = newskill = true;
}

bool Fighter::AdvancePulse(float amount) {
  t += amount;
  if (t <= kPulseLength) return false;
  att = false;
  gauge = t = 0;
  // Strikes left keep the fighter acting after the pulse; only the last one lets go.
  if (AttNumber < 1) forward = false;
  return true;
}

void Fighter::Interrupt() {
  att = forward = false;
  gauge = t = 0;
  AttNumber = 0;
}

void Fighter::Show(Cue::Kind kind, std::int64_t number) const {
  // The cue keeps a bare pointer, so the fighter must outlive it.
  arena_.cues.push_back({kind, this, number});
}

void Fighter::ShowReaching(Cue::Kind kind, const Fighter& other) const {
  arena_.cues.push_back({.kind = kind, .fighter = this, .other = &other});
}

void Fighter::Announce(std::string_view skill, int sound) const {
  arena_.cues.push_back({Cue::Kind::Skill, this, sound, skill});
}

}  // namespace battle
