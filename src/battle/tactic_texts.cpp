#include "battle/tactic_texts.h"

#include <fmt/core.h>

#include "battle/rules/skill_kinds.h"

namespace battle {
namespace {

constexpr const char* kAlways = "总是释放";
constexpr const char* kNever = "从不释放";
/// Every percentage is below it.
constexpr int kAnyPercent = 101;
constexpr int kTooManyEnemies = 5;
constexpr int kStacksOfUnlimitedStatus = 10;

std::string BelowPercent(fmt::format_string<int&> wording, int percent) {
  if (percent == 0) return kNever;
  return percent == kAnyPercent ? kAlways : fmt::format(wording, percent);
}

}  // namespace

int ConditionMaximum(const model::SoloRole& role, const model::SoloSkill& skill) {
  using enum CastCondition;
  switch (ConditionOf(skill)) {
    case StatusUpkeep:
      return kUpkeepAlways;
    case EnemyCount:
      return kTooManyEnemies;
    case AllyHp:
    case LowestHp:
    case AllyShield:
    case LowestShield:
      return kAnyPercent;
    case MarkedTarget:
      return 1;
    case TargetStacks: {
      const int limit = core::Game().BuffList.at(skill.BuffAddition).AddValue;
      return limit > 0 ? limit : kStacksOfUnlimitedStatus;
    }
    case Energy:
      return role.Mp;
    case EnergyOrMissingStatus:
      return role.Mp + 1;
    default:
      return 0;
  }
}

std::string ConditionText(const model::SoloRole& role, const model::SoloSkill& skill,
                          int threshold) {
  using enum CastCondition;
  switch (ConditionOf(skill)) {
    case StatusUpkeep:
      if (threshold == kUpkeepAlways) return kAlways;
      return threshold == 0 ? "状态消失时释放" : fmt::format("状态剩余{0}秒时释放", threshold);
    case EnemyCount:
      if (threshold == kTooManyEnemies) return kNever;
      return threshold == 0 ? kAlways : fmt::format("场上存活{0}个敌人时释放", threshold + 1);
    case AllyHp:
      return BelowPercent("目标生命值低于{0}%时释放", threshold);
    case LowestHp:
      return BelowPercent("最低生命值低于{0}%时释放", threshold);
    case AllyShield:
      return BelowPercent("目标护盾值低于{0}%时释放", threshold);
    case LowestShield:
      return BelowPercent("最低护盾值低于{0}%时释放", threshold);
    case MarkedTarget:
      return threshold == 0 ? "拥有加成状态时释放" : kAlways;
    case TargetStacks:
      return threshold == 0 ? kAlways : fmt::format("目标状态层数高于{0}层时释放", threshold);
    case Energy:
      return threshold == 0 ? kAlways : fmt::format("能量值高于{0}时释放", threshold);
    case EnergyOrMissingStatus:
      if (threshold > role.Mp) return "状态消失后释放";
      return threshold == 0 ? kAlways : fmt::format("能量值不低于{0}时释放", threshold);
    default:
      return "";
  }
}

}  // namespace battle
