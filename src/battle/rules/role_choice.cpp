// How a follower's tactics choose its targets and its skill.

#include <algorithm>
#include <array>

#include "battle/rules/arena.h"
#include "engine/random.h"

namespace battle {
namespace {

/// The living fighter with the lowest measure, the earliest of equals; null when none lives.
template <class Side, class Measure>
Side* Lowest(std::deque<Side>& fighters, Measure measure) {
  Side* best = nullptr;
  for (Side& fighter : fighters) {
    if (!fighter.die && (!best || measure(fighter) < measure(*best))) best = &fighter;
  }
  return best;
}

float CurrentHp(const Fighter& fighter) { return fighter.HpNow; }
float HpShare(const Fighter& fighter) { return fighter.HpShare(); }
// Negated so that Lowest finds the highest, still with ties going to the earliest.
float MinusCurrentHp(const Fighter& fighter) { return -fighter.HpNow; }
std::int64_t MinusMaxHp(const Fighter& fighter) { return -fighter.Hp; }
float HpAndShield(const RoleEvent& follower) { return follower.HpNow + follower.Shield; }

/// Whether a living follower's HP, or else its shield, is below `percent` of its maximum HP.
bool IsBelow(const RoleEvent& follower, bool shield, int percent) {
  const float value = shield ? follower.Shield : follower.HpNow;
  return !follower.die && value * 100 / follower.MaxHp() < static_cast<float>(percent);
}

// Goes by place in the list, not by need: the first below the mark is taken even if a later one is
// worse off.
RoleEvent* FirstBelow(Arena& arena, bool shield, int percent) {
  for (RoleEvent& follower : arena.RoleEventList) {
    if (IsBelow(follower, shield, percent)) return &follower;
  }
  return nullptr;
}

/// The fighter whose statuses tell whether a skill's own needs renewing.
const Fighter& BearerOf(const model::SoloSkill& skill, const RoleEvent& user) {
  // A skill for a whole side is judged by the current target alone.
  switch (ReceiverOf(skill)) {
    case Receiver::Self:
    case Receiver::Aura:
      return user;
    case Receiver::Ally:
    case Receiver::AllAllies:
      return *user.RoleTar;
    default:
      return *user.EnemyTar;
  }
}

}  // namespace

// The targets come first because the conditions in the loop read them. The result is an index into
// the skills, or -1 when a target is missing or no skill fits.
int RoleEvent::AI() {
  AimAtEnemy();
  AimAtAlly();
  if (!EnemyTar || !RoleTar) return -1;

  auto best = Priority::Low;
  std::vector<int> tier;
  for (int index = 0; index < std::ssize(SR->Skills); ++index) {
    const Skill& skill = SR->Skills[index];
    if (!skill.LongRange && IsBackRow(pos)) continue;
    // The energy must cover every strike in advance: an Expend of 10 with 3 strikes needs 30.
    if (MpNow < static_cast<float>(skill.Expend * skill.AttNumber)) continue;
    const auto priority = static_cast<Priority>(skill.tacvalue);
    if (!WantsToCast(skill) || priority > best) continue;
    // A lower number is more urgent: it empties the tier, equals join it, and a value past Low is
    // never taken.
    if (priority < best) tier.clear();
    best = priority;
    tier.push_back(index);
  }
  for (const int recent : {lastsk, lasttsk}) {
    // Recent skills are avoided only while a choice remains: a tier of 2 and 5 loses 2, and then
    // keeps 5 even if that was recent too.
    if (tier.size() > 1) std::erase(tier, recent);
  }
  return tier.empty() ? -1 : engine::RandomEntry(tier);
}

// A living decoy draws the aim whatever the tactic. With no enemy alive the previous target is
// left in place.
void RoleEvent::AimAtEnemy() {
  auto& enemies = arena_.EnemyEventList;
  std::vector<EnemyEvent*> living;
  for (EnemyEvent& enemy : enemies) {
    if (enemy.die) continue;
    if (enemy.TeShuType == Special::Decoy) {
      EnemyTar = &enemy;
      return;
    }
    living.push_back(&enemy);
  }
  if (living.empty()) return;
  switch (static_cast<AttackTactic>(SR->AttTactics)) {
    case AttackTactic::LowestHp:
      EnemyTar = Lowest(enemies, CurrentHp);
      break;
    case AttackTactic::LowestShare:
      // Qualified because the plain name would find the member function first.
      EnemyTar = Lowest(enemies, battle::HpShare);
      break;
    case AttackTactic::HighestHp:
      EnemyTar = Lowest(enemies, MinusCurrentHp);
      break;
    case AttackTactic::HighestMaxHp:
      EnemyTar = Lowest(enemies, MinusMaxHp);
      break;
    default:
      EnemyTar = engine::RandomEntry(living);
  }
}

void RoleEvent::AimAtAlly() {
  auto& allies = arena_.RoleEventList;
  const auto anyone = [this]() -> RoleEvent* {
    const auto living = arena_.LivingFollowers();
    // Falls back on the follower itself, so the result isn't null, as that of Lowest is when
    // nobody lives.
    return living.empty() ? this : engine::RandomEntry(living);
  };
  switch (static_cast<HealTactic>(SR->ReplayTactics)) {
    case HealTactic::LowestHp:
      RoleTar = Lowest(allies, CurrentHp);
      break;
    case HealTactic::Self:
      RoleTar = this;
      break;
    case HealTactic::HighestMaxHp:
      RoleTar = Lowest(allies, MinusMaxHp);
      break;
    case HealTactic::LowestShare:
      RoleTar = Lowest(allies, battle::HpShare);
      break;
    case HealTactic::LowestHpAndShield:
      RoleTar = Lowest(allies, HpAndShield);
      break;
    case HealTactic::Taunter: {
      const auto taunters = arena_.Taunters();
      RoleTar = taunters.empty() ? anyone() : taunters.front();
      break;
    }
    default:
      RoleTar = anyone();
  }
}

bool RoleEvent::WantsToCast(const Skill& skill) {
  // What the threshold measures depends on the condition: time left, a count, a percentage or
  // energy.
  const int threshold = skill.tacvalueadd;
  const bool enough_energy = MpNow >= static_cast<float>(threshold);
  switch (ConditionOf(skill)) {
    case CastCondition::Always:
      return true;
    case CastCondition::StatusUpkeep: {
      const Status* status = BearerOf(skill, *this).FindStatus(skill.BuffId);
      // Casts when the status is missing or the time of its front stack is down to the threshold.
      // This relies on a carried status holding at least one stack.
      return threshold == kUpkeepAlways || !status ||
             status->SoloBuffList.front().ContinuTime <= static_cast<float>(threshold);
    }
    case CastCondition::EnemyCount:
      // Strictly more: a threshold of 2 asks for three in the list.
      return std::ssize(arena_.EnemyEventList) > threshold;
    case CastCondition::AllyHp:
      return FindAllyInNeed(skill, false);
    case CastCondition::AllyShield:
      return FindAllyInNeed(skill, true);
    case CastCondition::LowestHp:
      // Unlike AllyHp, this only asks, and leaves RoleTar as it was.
      return FirstBelow(arena_, false, threshold) != nullptr;
    case CastCondition::LowestShield:
      return FirstBelow(arena_, true, threshold) != nullptr;
    case CastCondition::MarkedTarget:
      // 1 casts regardless, 0 asks for the status kind, and any other value never casts.
      return threshold == 1 || (threshold == 0 && EnemyTar->BuffAddDamage(skill.BuffAddition));
    case CastCondition::TargetStacks:
      return EnemyTar->BuffOverTime(skill.BuffAddition) >= threshold;
    case CastCondition::Energy:
      return enough_energy;
    case CastCondition::EnergyOrMissingStatus:
      // A threshold above SR->Mp brings in the second test: the skill is then wanted while the
      // target lacks its status.
      return enough_energy || (threshold > SR->Mp && !EnemyTar->FindStatus(skill.BuffId));
  }
  return false;
}

// The current RoleTar has precedence. Otherwise the aim moves to the first ally in need, and
// skills judged later in AI see the new target.
bool RoleEvent::FindAllyInNeed(const Skill& skill, bool shield) {
  if (skill.OnleSelf) return IsBelow(*this, shield, skill.tacvalueadd);
  if (IsBelow(*RoleTar, shield, skill.tacvalueadd)) return true;
  RoleEvent* other = FirstBelow(arena_, shield, skill.tacvalueadd);
  if (other) RoleTar = other;
  return other != nullptr;
}

}  // namespace battle
