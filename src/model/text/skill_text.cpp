/*
 * Writes the description of a skill that the player reads. `GetStr` joins fragments in a fixed
 * order: range, damage, recovery, status, boost, traits and cost. The helpers bring their own line
 * breaks, so a part that does not apply can simply be an empty string. The numbers come from `d`,
 * `p`, `r`, `shield` and `BuffValue`, so `SoloSkill::Set` has to run first, with the same
 * follower.
 */
#include <fmt/core.h>

#include <array>
#include <cstdlib>

#include "model/affix_text.h"
#include "model/arithmetic.h"
#include "model/ids.h"
#include "model/text/status_text.h"

namespace model {
namespace {

/// By `TermScale`.
constexpr std::array kScaleNames = {"",     "攻击", "力量", "智慧", "敏捷",
                                    "技巧", "体力", "等级", "速度"};
/// By `BuffTar`.
constexpr std::array kStatusTargets = {"自身施加",     "我方单体施加", "我方全体施加",
                                       "敌方单体施加", "敌方全体施加", "命中的目标施加",
                                       "使自身处于"};

/// "20+攻击x150%": the magic or the other terms of a list.
std::string Formula(const std::vector<core::AdditionType>& terms, bool magic, bool absolute) {
  std::string text;
  for (const core::AdditionType& term : terms) {
    // The cast makes a negative scale very large, so a single range test drops unknown scales at
    // both ends.
    const auto scale = static_cast<std::size_t>(term.Addition);
    if (term.Magic != magic || scale >= kScaleNames.size()) continue;
    // Recovery texts ask for the absolute value, because their wording already says whether HP is
    // gained or spent. Widening first keeps `abs` defined for the lowest int.
    const std::int64_t value = absolute ? std::abs(std::int64_t{term.Value}) : term.Value;
    if (!text.empty()) text += '+';
    text += scale == 0 ? std::to_string(value) : fmt::format("{0}x{1}%", kScaleNames[scale], value);
  }
  return text;
}

std::string DamageText(const SoloSkill& skill) {
  if (skill.DamageTypeList.empty()) return "";
  const std::string physical = Formula(skill.DamageTypeList, false, false);
  const std::string magic = Formula(skill.DamageTypeList, true, false);
  std::string text = skill.All ? "\n对全体目标" : "\n对单体目标";
  if (skill.Taunt) {
    // A taunt turns both kinds of damage into one threat figure. The sum is widened first, since
    // two large ints could overflow.
    return text + fmt::format("进行嘲讽，提高{0}({1}{2})点仇恨值", std::int64_t{skill.d} + skill.p,
                              physical, magic);
  }
  // `d` and `p` hold one hit, so the number of hits is stated apart: three hits of 50 read as 3
  // times 50, not as 150.
  const std::string hits = skill.AttNumber > 1 ? fmt::format("{0}次 ", skill.AttNumber) : "";
  text += "造成";
  if (!physical.empty()) text += hits + fmt::format("{0}({1})点物理伤害", skill.d, physical);
  if (!physical.empty() && !magic.empty()) text += "和";
  if (!magic.empty()) text += hits + fmt::format("{0}({1})点魔法伤害", skill.p, magic);
  return text;
}

std::string RecoveryText(const SoloSkill& skill) {
  if (skill.RecoveryTypeList.empty()) return "";
  const std::string heal = Formula(skill.RecoveryTypeList, false, true);
  const std::string shield = Formula(skill.RecoveryTypeList, true, true);
  std::string text = skill.DamageTypeList.empty() ? "\n" : ",且";
  // With neither amount positive, a negative `r` on a self-only skill is a cost: -30 is shown as
  // 30 HP spent. It is widened before the sign flips because the lowest int has no positive
  // counterpart.
  if (skill.r < 1 && skill.shield < 1) {
    if (skill.r == 0 || !skill.OnleSelf) return text;
    return text + fmt::format("消耗自身{0}({1})点生命值(该技能不会将生命消耗至1点以下)",
                              -std::int64_t{skill.r}, heal);
  }
  // `OnleSelf` takes precedence over `All`.
  text += skill.OnleSelf ? "回复自身" : skill.All ? "回复全体目标" : "回复单体目标";
  if (skill.r >= 1) text += fmt::format("{0}({1})点生命值", skill.r, heal);
  if (skill.r >= 1 && skill.shield >= 1) text += "和";
  if (skill.shield >= 1) text += fmt::format("{0}({1})点护盾", skill.shield, shield);
  return text;
}

/// "36(智慧x30%)": the status's value and how it comes about.
std::string StatusValue(const core::Buff& status, int value, const SoloRole& role) {
  // An attribute of 120 with a value of 30 gives 36.
  const auto share = [value](std::string_view name, int attribute) {
    return fmt::format("{0}({1}x{2}%)", CeilPercent(attribute, value), name, value);
  };
  // This numbering agrees with `kScaleNames` up to 7 and then parts from it: speed is 8 there and
  // 10 here, where 9 is maximum health. That table therefore cannot replace the switch.
  switch (status.Addition) {
    case 0:
      return std::to_string(value);
    case 1:
      return share("攻击", role.Att);
    case 2:
      return share("力量", role.Str);
    case 3:
      return share("智慧", role.Int);
    case 4:
      return share("敏捷", role.Dex);
    case 5:
      return share("技巧", role.Tec);
    case 6:
      return share("体力", role.Con);
    case 7:
      // The level is multiplied by the value itself, not by a percentage: 5 at level 20 shows 100.
      return fmt::format("{0}(等级x{1})", CeilRatio(value, role.Level, 1), value);
    case 9:
      return share("最大生命", role.HP);
    case 10:
      return share("速度", role.Speed);
    default:
      return "";
  }
}

std::string RuneShieldText(const SoloRole& role, const std::string& energy) {
  // The third rank gets 300% where the other accepted profession gets 100%; the rest get no text.
  const bool third_rank = role.Professionid == ids::kDeathKnightThirdRank;
  if (!third_rank && role.Professionid != ids::kDeathKnight) return "";
  return fmt::format("生命回复速度提高{0}%，且每次受到直接伤害时消耗1点{1}降低20%该次伤害",
                     third_rank ? 300 : 100, energy);
}

std::string SkillStatusEffect(const SoloSkill& skill, const SoloRole& role,
                              const std::string& energy) {
  const core::Buff& status = skill.Status();
  const std::string value = StatusValue(status, skill.BuffValue, role);
  const std::string seconds = fmt::format("{}", skill.BuffTime);
  // Without a positive value, types 18 and 34 pass an empty bonus to `TauntEffect`.
  const bool bonus = skill.BuffValue > 0;
  // Types 31, 34 and 39 need the role or the energy's name, which `StatusEffect` is not given.
  switch (status.BuffType) {
    case 18:
      return TauntEffect(bonus ? fmt::format("提高{0}点护甲", value) : "", seconds);
    case 30:
      return fmt::format("使目标的魔力回复速度提高{0}%，持续{1}秒", value, seconds);
    case 31:
      return RuneShieldText(role, energy);
    case 34:
      return TauntEffect(bonus ? energy + "回复速度提高" + value + "%" : "", seconds);
    case 39:
      return fmt::format("使目标的{0}回复速度提高{1}%，持续{2}秒", energy, value, seconds);
    default:
      return StatusEffect(status, value, seconds);
  }
}

std::string StatusText(const SoloSkill& skill, const SoloRole& role, const std::string& energy) {
  if (!skill.HasStatus()) return "";
  const core::Buff& status = skill.Status();
  std::string text = fmt::format("\n{0}%的概率对", skill.BuffHit);
  // An unknown target is left out of the sentence instead of being read past the table.
  if (skill.BuffTar < kStatusTargets.size()) text += kStatusTargets[skill.BuffTar];
  text += fmt::format("【{0}】状态", status.BuffName);
  if (status.AddValue != 0) text += fmt::format("（最大{0}层）", status.AddValue);
  return text + "，" + SkillStatusEffect(skill, role, energy) + "。";
}

/// The boosts whose `BuffAddition` is a status row.
std::string StatusBoost(const SoloSkill& skill) {
  const core::Buff& status = core::Game().BuffList.at(skill.BuffAddition);
  const bool stacks = status.AddType != 0;
  // This first text belongs to boost type 12; types 2, 3 and 4 replace it below. Another type
  // routed here needs its own branch, or it would be described as a longer duration.
  const char* text = "\n该技能造成的状态效果会提高目标所有【{0}】状态的持续时间{1}秒";
  if (skill.MoreType == 2) {
    text = stacks ? "\n目标每拥有1层【{0}】状态可以额外造成{1}%的伤害"
                  : "\n目标拥有【{0}】状态可以额外造成{1}%的伤害";
  } else if (skill.MoreType == 3) {
    text = stacks ? "\n消耗目标的【{0}】状态，每层【{0}】可以使技能额外造成{1}%的伤害"
                  : "\n消耗目标的【{0}】状态，使技能额外造成{1}%的伤害";
  } else if (skill.MoreType == 4) {
    text = "\n目标的【{0}】状态立即造成全部伤害";
  }
  return fmt::format(fmt::runtime(text), status.BuffName, skill.BuffAdditionValue);
}

std::string BoostText(const SoloSkill& skill, const std::string& energy) {
  /// By `BuffAddition`.
  constexpr std::array kRepeats = {"\n当{0}足够的时候该技能可以一直释放，但消耗的{0}会越来越多",
                                   "\n当{0}足够的时候该技能有{1}%的概率可以一直释放",
                                   "\n当{0}足够的时候该技能若造成暴击，则有{1}%的概率可以一直释放"};
  const int amount = skill.BuffAdditionValue;
  std::string text;
  switch (skill.MoreType) {
    case 1:
      // An ailment without a name leaves `text` empty, and `break` still leads to the `kOnlyBoost`
      // at the end. The cases that return at once skip it.
      if (const auto ailment = AilmentName(skill.BuffAddition); !ailment.empty()) {
        text = fmt::format("\n如果目标存在{0}状态，则该技能造成{1}%的额外伤害", ailment, amount);
      }
      break;
    case 2:
    case 3:
    case 4:
    case 12:
      text = StatusBoost(skill);
      break;
    case 5:
      text = fmt::format("\n每拥有1点{0}可使该技能造成的伤害提高{1}%", energy, amount);
      break;
    case 7:
      // The cast lets one comparison reject negative indices too.
      if (static_cast<std::size_t>(skill.BuffAddition) >= kRepeats.size()) return "";
      text = fmt::format(fmt::runtime(kRepeats[skill.BuffAddition]), energy, amount);
      break;
    case 8:
      text = "\n该技能的暴击率如果超过100%，则每溢出1%暴击提高1%额外伤害";
      break;
    case 9:
      text = "\n该技能的治疗效果享受暴击加成";
      break;
    case 11:
      text = fmt::format("\n该技能会消耗全部{0}，且额外消耗的{0}越多，技能所施加的状态效果越强",
                         energy);
      break;
    default:
      return "";
  }
  return text.append(kOnlyBoost);
}

std::string TraitsText(const SoloSkill& skill) {
  std::string text;
  if (skill.Suck > 0) text += fmt::format("\n该技能可以回复造成伤害的{0}%的生命值。", skill.Suck);
  // A skill that cannot crit does not mention its extra critical chance.
  if (skill.NoCrit) {
    text += "\n该技能不能造成暴击。";
  } else if (skill.Crit != 0) {
    text += fmt::format("\n该技能有额外{0}%的概率造成暴击。", skill.Crit);
  }
  // A hit share of 100 is the ordinary case and goes unmentioned.
  if (skill.Hit != 100) text += fmt::format("\n该技享受{0}%的命中效果。", skill.Hit);
  return text;
}

std::string CostText(const SoloSkill& skill, const std::string& energy) {
  // The cost covers all hits: 5 for each of 3 hits shows 15. A negative `Expend` restores energy,
  // so -4 with 2 hits shows 8 restored.
  const int cost = skill.Expend * skill.AttNumber;
  std::string text = skill.Expend < 0 ? fmt::format("\n技能回复：{0}点{1}", -cost, energy)
                                      : fmt::format("\n技能消耗：{0}点{1}", cost, energy);
  if (skill.CritUpMp != 0) {
    text += fmt::format(",若该技能暴击可以回复额外的{0}点{1}", skill.CritUpMp, energy);
  }
  // `NextTime` counts tenths of a second: 25 prints as 2.5.
  return text + "。" +
         fmt::format("\n使用该技能后需要额外{0}.{1}秒进行恢复。", skill.NextTime / 10,
                     skill.NextTime % 10);
}

}  // namespace

std::string SoloSkill::GetStr(const SoloRole& role) const {
  const BaseClass base = role.Base();
  // Relies on the order of `BaseClass`: classes from `Mage` to `DeathKnight` have a named energy,
  // and the others get an empty name. An enumerator inserted between the two would join the first
  // group.
  const bool has_energy = base >= BaseClass::Mage && base <= BaseClass::DeathKnight;
  const std::string energy = has_energy ? ZY(base) : "";
  // The full stop closes damage and recovery, which form one sentence; the later parts bring their
  // own punctuation.
  return SkillName + (LongRange ? "（远程）" : "（近战）") + DamageText(*this) +
         RecoveryText(*this) + "。" + StatusText(*this, role, energy) + BoostText(*this, energy) +
         TraitsText(*this) + CostText(*this, energy);
}

}  // namespace model
